/*
 * Builds one ranking line, with rank, portrait and name from the left and the points at the right.
 */
#include "screens/friends/player_portrait.h"
#include "screens/rankings/ranking_node.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node RankingNode::View(RankingNode& cell) {
    // Index 0 makes "icons/medal_1". RankingNode::Refresh relies on this order, as it lights
    // element 0 for rank 1.
    const auto badge = [&cell](int index) {
        return Icon("icons/medal_" + std::to_string(index + 1), 84).Bind(cell.rankingList);
    };
    return Card().Size(1000, 124).Bind(cell.card).Add(
        Group(Repeat(3, badge), Heading().Size(110, 60).Bind(FIELD(cell.ranking))).Anchor(LEFT).At(76, 3),
        Compose<PlayerPortrait>().Size(104).Anchor(LEFT).At(146, 4).Bind(cell.portrait),
        NameLabel(Flush(LEFT, Text({}, 42))).Size(440, 60).Anchor(LEFT).At(272, 3).Bind(FIELD(cell.playerName)),
        Flush(RIGHT, Text({}, 46, Theme::VIOLET).Size(240, 60)).Anchor(RIGHT).At(-36, 3).Bind(FIELD(cell.score)));
}

}  // namespace glintrove
