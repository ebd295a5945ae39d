/*
 * Lays out the row that missions and achievements share and fills it from a Goal. View builds and
 * binds the widgets once; Show may then run any number of times, and it sets every state both ways
 * so that nothing of the previous goal remains.
 */
#include "screens/goals/goal_row.h"

#include "data/tables/data_texts.h"
#include "screens/rewards/reward_node.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

const char* IconOf(const std::string& group) {
    // Static, so the map is built on the first call only. A group that isn't listed gets the
    // medal, so new groups still have an icon.
    static const std::map<std::string, const char*> ICONS = {
        {"stage_clears", "icons/map"},  {"versus_matches", "icons/friends"},
        {"wins", "icons/trophy"},       {"finds", "icons/magnifier"},
        {"quick_finds", "icons/clock"}, {"power_ups", "icons/sparkles"},
        {"chests", "chests/golden"},    {"stars", "kit/star"},
        {"characters", "icons/heart"},  {"upgrades", "icons/crown"},
    };
    const auto found = ICONS.find(group);
    return found == ICONS.end() ? "icons/medal" : found->second;
}

}  // namespace

Node GoalRow::View(GoalRow& row) {
    return Card()
        .Size(SIZE.x, SIZE.y)
        .Add(Disc(Theme::SAND, 132)
                 .Anchor(LEFT)
                 .At(24, 4)
                 .Add(Icon({}, 96).Bind(FIELD(row.icon)), Disc(Theme::LEAF, 52)
                                                              .Anchor(BOTTOM_RIGHT)
                                                              .At(8, -4)
                                                              .Add(Icon("kit/tick", 34))
                                                              .Bind(FIELD(row.finishedIcon))),
             Flush(LEFT, Text({}, 46).Width(380)).Anchor(LEFT).At(184, 34).Bind(FIELD(row.nameText)),
             Flush(LEFT, Text({}, 32, Theme::MUTED).Width(560)).Anchor(LEFT).At(184, -26).Bind(FIELD(row.descText)),
             Row(22, Floating(Spawner<RewardNode>().Bind(FIELD(row.spawnerRewardNode)))).At(220, 36),
             ProgressBar(BarFill().Bind(FIELD(row.progressBar)))
                 .Size(480, 44)
                 .At(220, -34)
                 .Add(Outlined({}, 30).Bind(FIELD(row.progressText))),
             Pulsing(TextButton(Tone::Green, "icons/gift", "receive"))
                 .Size(300, 112)
                 .Anchors(RIGHT, RIGHT)
                 .At(-180, 2)
                 .Bind(FIELD(row.receiveButton)));
}

// Goal consists mostly of references, so it is meant to live for this call only, and the row keeps
// no copy of it. Completion decides the text, fill, colour and tick together; the button also
// depends on whether the reward was claimed.
void GoalRow::Show(const Goal& goal) {
    const bool isCompleted = goal.progress == goal.step;
    icon->sprite = Sprite::Named(IconOf(goal.group));
    nameText->text = DataTexts::GetTextForKey(goal.name);
    descText->text = DataTexts::GetTextForKey(goal.description);
    progressText->text =
        isCompleted ? DataTexts::GetTextForKey("complete") : fmt::format("{}/{}", goal.progress, goal.step);
    // Dividing by at least 1 keeps a step of 0 from causing a division by zero, and the clamp
    // keeps the bar within its ends. Progress 3 of 12 fills 0.25.
    progressBar->fillAmount =
        isCompleted ? 1 : std::clamp(static_cast<float>(goal.progress) / std::max<int64_t>(1, goal.step), 0.0F, 1.0F);
    progressBar->color = isCompleted ? Theme::LEAF : Theme::SUN;
    finishedIcon->SetActive(isCompleted);
    receiveButton->interactable = isCompleted && !goal.isClaimed;
    // The pulsing follows the button, so only a reward that can be claimed now draws the eye. The
    // motion is expected on the button itself, where Pulsing in View wraps it.
    receiveButton->Get<IdleMotion>()->SetEnabled(receiveButton->interactable);
    // Rows share one layout, so the group tells their buttons apart by name, such as
    // "receive_stars".
    receiveButton->GetObject().name = "receive_" + goal.group;
    RewardNode::CreateRewardNodes(*spawnerRewardNode, goal.reward);
}

}  // namespace glintrove
