/*
 * Builds the leaderboard dialog, with three rows of tabs above a fixed notice that the list is
 * empty. Tabs are stored in the layer's one map by name, so a name may appear in only one of the
 * rows.
 */
#include "screens/rankings/layer_leader_board.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// Tabs of which one is on; `onChosen` hears its name.
Node TabRow(LayerLeaderBoard& layer, const std::vector<std::string>& names,
            const Callback<const std::string&>& onChosen) {
    // The first name of a row starts switched on. The change handler outlives this call, so it
    // keeps copies of `onChosen` and `name`.
    const auto tab = [&](int index) {
        const std::string& name = names[index];
        return Tab({}, "leader_board_" + name, index == 0)
            .Width(270)
            .Named(name)
            .Bind(layer.tabs[name])
            .OnChange(layer, [onChosen, name](bool isOn) {
                // The tab that is switched off reports a change too; without this check a single
                // tap would also announce the tab being left.
                if (isOn) onChosen(name);
            });
    };
    return Row(12, Repeat(static_cast<int>(names.size()), tab)).With<ToggleGroup>();
}

}  // namespace

Node LayerLeaderBoard::View(LayerLeaderBoard& layer) {
    return Dialog(
        Title("leader_board_title"),
        Column(16, TabRow(layer, {"global", "local"}, {&layer, &LayerLeaderBoard::OnAreaTap}),
               TabRow(layer, {"channelScore", "wins", "highestScore", "correctCount", "correctRatio"},
                      {&layer, &LayerLeaderBoard::OnTypeTap}),
               TabRow(layer, {"overall", "monthly", "weekly", "today"}, {}),
               Well().Size(1400, 300).Add(
                   Column(16, Icon("icons/scroll", 110), Text("leader_board_empty", Theme::BODY_SIZE, Theme::MUTED)))),
        {CloseButton().Named("closeButton").OnTap(layer, &LayerLeaderBoard::Close)});
}

}  // namespace glintrove
