/*
 * Builds the world ranking screen: a column of type tabs beside the ranking board, and a header
 * button that opens the leader board above it. Turning a tab on hands its type to the layer, which
 * reloads the list.
 */
#include "screens/rankings/layer_leader_board.h"
#include "screens/rankings/layer_world_ranking.h"
#include "screens/rankings/ranking_board.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

Node TypeTabs(LayerWorldRanking& layer) {
    // The first of each pair is the ranking's key, the tab's name and the end of its text key:
    // "solve" gives "ranking_type_solve". The tab at index 0 starts on, so it must match the
    // layer's initial type, "score".
    constexpr std::pair<const char*, const char*> TYPES[] = {{"score", "kit/star"},
                                                             {"winner", "icons/trophy"},
                                                             {"solve", "icons/magnifier"},
                                                             {"solve_rate", "icons/target"},
                                                             {"average_solve_time", "icons/clock"}};
    const auto tab = [&](int index) {
        const std::string type = TYPES[index].first;
        return Tab(TYPES[index].second, "ranking_type_" + type, index == 0)
            .Size(520, 130)
            .Named(type)
            .OnChange(layer, [&layer, type](bool isOn) {
                // A tab reports going off as well; without the check that would load the type
                // being left.
                if (isOn) layer.OnUpdateSortType(type);
            });
    };
    return Column(Theme::GAP, Repeat(std::ssize(TYPES), tab)).With<ToggleGroup>();
}

}  // namespace

Node LayerWorldRanking::View(LayerWorldRanking& layer) {
    return Page(Title("world_ranking_title"), BackButton().Named("closeButton").OnTap(layer, &LayerWorldRanking::Close),
                Group(TypeTabs(layer).At(-560, 0),
                      RankingBoard(layer.tableView, layer.remarkText, layer.playerRankingNode).At(290, 0)))
        .Add(TextButton(Tone::Violet, "icons/scroll", "leader_board_title")
                 .Size(340, 96)
                 .Anchor(TOP_RIGHT)
                 .At(-28, -16)
                 .Named("archiveButton")
                 .OnTap(layer, [&layer] { layer.OpenAbove<LayerLeaderBoard>(); }));
}

}  // namespace glintrove
