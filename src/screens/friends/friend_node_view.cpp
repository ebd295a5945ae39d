/*
 * Lays out both kinds of friend cell with empty labels, which Refresh and SetRanking fill. The
 * whole card is the tap target. The wide cell is built on top of the plain one, so a change to the
 * plain layout shows in both.
 */
#include "screens/friends/friend_node.h"
#include "screens/friends/player_portrait.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node FriendNode::View(FriendNode& cell) {
    // Parts on the left sit at fixed offsets: the portrait starts at 116 and is 116 wide, so it
    // ends at 232, just before the star at 244.
    return Tappable(Card().Size(1000, 140))
        .OnTap(cell, &FriendNode::OnItemTapped)
        .Add(Frame(Theme::LEAF).Bind(FIELD(cell.ownBorder)),
             Frame(Theme::BLUE)
                 .Bind(FIELD(cell.selectedBorder))
                 .Add(Disc(Theme::BLUE, 48).Anchor(TOP_RIGHT).Add(Icon("kit/tick", 28))),
             Outlined()
                 .Size(90, 64)
                 .Anchor(LEFT)
                 .At(20, -4)
                 .Bind(FIELD(cell.rankingText))
                 .Add(Icon("icons/crown", 48).At(0, 44).Bind(FIELD(cell.rank1Icon))),
             Compose<PlayerPortrait>().Size(116).Anchor(LEFT).At(116, 4).Bind(cell.portrait),
             Icon("kit/star", 76).Anchor(LEFT).At(244, 4).Add(Outlined({}, 30).At(0, -3).Bind(FIELD(cell.levelText))),
             NameLabel(Flush(LEFT, Text({}, 42)))
                 .Size(400, 56)
                 .Anchor(LEFT)
                 .At(336, 24)
                 .Bind(FIELD(cell.playerNameText)),
             Icon("icons/friends", 34).Anchor(LEFT).At(336, -24).Bind(FIELD(cell.socialIcon)),
             NameLabel(Flush(LEFT, Caption())).Size(350, 40).Anchor(LEFT).At(380, -24).Bind(FIELD(cell.socialNameText)),
             Row(10, Icon("icons/trophy", 56), Text({}, 46, Theme::VIOLET).Bind(FIELD(cell.ratingScoreText)))
                 .Anchor(RIGHT)
                 .At(-36, 4));
}

Node UILeaderBoardPlayerInfoNode::View(UILeaderBoardPlayerInfoNode& cell) {
    // The base call binds the inherited fields. The name ends at 336 + 400 = 736, so the badge can
    // start at 780; the score is anchored to the right and moves out with the wider edge.
    return FriendNode::View(cell).Width(1500).Add(
        Icon({}, 100).Anchor(LEFT).At(780, 4).Bind(cell.channelBG),
        Flush(LEFT, Text().Size(300, 52)).Anchor(LEFT).At(896, 24).Bind(FIELD(cell.channelText)),
        Flush(LEFT, Caption().Size(300, 40)).Anchor(LEFT).At(896, -24).Bind(FIELD(cell.lastLoginTimeText)));
}

}  // namespace glintrove
