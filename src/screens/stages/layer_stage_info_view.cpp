/*
 * Builds the node tree of the dialog for a single stage and stores its parts in the layer's
 * fields, where the layer later fills them in. Goals and power-ups stand side by side between the
 * top bar and the play button. Taps lead back into the layer's own methods, so the tree holds no
 * state. It captures the layer by reference, which must therefore outlive the nodes.
 */
#include "screens/powerups/spending_pill.h"
#include "screens/rewards/reward_node.h"
#include "screens/stages/layer_stage_info.h"
#include "screens/stages/stage_picture.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

// Runs once for each star of a stage. As the fields here are lists, a given index means the same
// row in `goalRows`, `stars`, `requirementList` and `rewardSpawnList`.
Node GoalRow(LayerStageInfo& layer) {
    return Card()
        .Size(860, 150)
        .Bind(layer.goalRows)
        .Add(Icon("kit/star", 96).Anchor(LEFT).At(24, 4).Bind(layer.stars),
             Flush(LEFT, Paragraph({}, 420).Height(110)).Anchor(LEFT).At(140, 4).Bind(FIELD(layer.requirementList)),
             Flush(RIGHT, Row(16, Floating(Spawner<RewardNode>().Bind(layer.rewardSpawnList))))
                 .Anchor(RIGHT)
                 .At(-24, 4));
}

Node Goals(LayerStageInfo& layer) {
    // Three rows of 150 with two gaps of 14 take 478 of the 540, which leaves the picture visible
    // around them.
    return Plate(Theme::SAND)
        .Size(920, 540)
        .Bind(FIELD(layer.missionBG))
        .Add(StageImage(layer.missionImage).Set(&Image::cornerRadius, 28).Fill(),
             Column(14, Repeat(STARS_PER_STAGE, [&layer](int) { return GoalRow(layer); })));
}

Node Powerups(LayerStageInfo& layer) {
    return Plate(Theme::LILAC)
        .Size(400, 540)
        .Bind(FIELD(layer.powerUpInfoBG))
        .Add(Text("stage_take_along").Size(360, 56).Anchor(TOP).At(0, -18),
             HorizontalTable(0).Size(380, 350).At(0, 14).Bind(FIELD(layer.tableView)),
             SpendingPill("icons/gem", layer.gemText, {&layer, &LayerStageInfo::GoShop})
                 .Named("gemText")
                 .Anchor(BOTTOM)
                 .At(0, 22));
}

}  // namespace

Node LayerStageInfo::View(LayerStageInfo& layer) {
    const auto arrow = [&layer](const char* icon, int step) {
        // The step also picks the side: -1 puts the arrow at -830 and 1 at 830, beyond the panel's
        // half width of 720.
        return IconButton(Tone::Blue, icon, 132).At(static_cast<float>(step) * 830, 0).OnTap(layer, [&layer, step] {
            layer.ShowOtherStge(step);
        });
    };
    // 1344 is the width of the row below: 920 for the goals, a gap of 24 and 400 for the
    // power-ups.
    const auto topBar = Plate(Theme::VIOLET, 36)
                            .Size(1344, 130)
                            .Bind(layer.topBar)
                            .Add(Icon({}, 150).Anchor(LEFT).At(16, 4).Bind(layer.channelIcon),
                                 Title().Size(900, 100).Bind(FIELD(layer.stageText)));
    const auto play = RaisedButton(Tone::Green, Row(20, Icon("kit/play", 56), Title("play"), Icon("icons/stamina", 60),
                                                    Outlined(Verbatim("1"))))
                          .Size(560, 140)
                          .Named("playButton")
                          .OnTap(layer, &LayerStageInfo::OnPlayTap);
    // The arrows are children of the scrim, not of the popping panel, so they stay out of its
    // animation.
    return Scrim().Add(
        Popping(Panel().Size(1440, 970).Add(Column(24, topBar, Row(24, Goals(layer), Powerups(layer)), play).At(0, 6),
                                            CloseButton().Named("closeButton").OnTap(layer, &LayerStageInfo::Close))),
        arrow("kit/arrow_left", -1).Bind(FIELD(layer.previousStageBtn)),
        arrow("kit/arrow_right", 1).Bind(FIELD(layer.nextStageBtn)));
}

}  // namespace glintrove
