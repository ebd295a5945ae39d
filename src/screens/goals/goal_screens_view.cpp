/*
 * Lays out the mission and achievement pages around the same kind of list. The mission page adds a
 * footer with the countdown and the refresh button, and a message for when nothing is left to
 * claim.
 */
#include "screens/goals/goal_row.h"
#include "screens/goals/goal_screens.h"
#include "screens/status_header.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

// Used twice, as the footer's height and as the list's bottom margin, so that the footer doesn't
// cover the last row.
constexpr float FOOTER_HEIGHT = 132;

NodeOf<VerticalTableView> GoalList(float bottomMargin) {
    // The extra 40 makes room for the side paddings of 20 each, so a row keeps its full width of
    // 1640 in a table of 1680.
    return VerticalTable(16, {20, 24, 20, 24}).Width(GoalRow::SIZE.x + 40).FillHeight(bottomMargin, 0);
}

}  // namespace

Node LayerQuest::View(LayerQuest& layer) {
    const Node footer =
        Solid(Theme::DUSK)
            .Anchor(BOTTOM)
            .At(0, 0)
            .Height(FOOTER_HEIGHT)
            .FillWidth()
            .Add(Icon("icons/clock", 64).Anchor(LEFT).At(140, 0),
                 Flush(LEFT, Text({}, 42, WHITE).Width(900)).Anchor(LEFT).At(224, 0).Bind(FIELD(layer.resetText)),
                 TextButton(Tone::Blue, "icons/refresh", "quest_refresh")
                     .Size(400, 100)
                     .Anchors(RIGHT, RIGHT)
                     .At(-340, 0)
                     .Named("refreshButton")
                     .OnTap(layer, &LayerQuest::OnPromptQuestReset));
    // The all-done message starts hidden; LayerQuest::Refresh shows it once the list is empty.
    return Page(Title("daily_missions"), BackButton().Named("backButton").OnTap(layer, &LayerQuest::Close),
                Group(GoalList(FOOTER_HEIGHT).Bind(FIELD(layer.tableView)),
                      Column(20, Bobbing(Icon("icons/trophy", 200)), Outlined("quest_all_done", 56))
                          .At(0, 70)
                          .Hidden()
                          .Bind(FIELD(layer.allDoneText))))
        .Add(footer, Compose<StatusHeader>());
}

Node LayerAchievement::View(LayerAchievement& layer) {
    return Page(Title("achievements"), BackButton().Named("backButton").OnTap(layer, &LayerAchievement::Close),
                Group(GoalList(0).Bind(FIELD(layer.tableView))))
        .Add(Compose<StatusHeader>());
}

}  // namespace glintrove
