/*
 * Builds the node trees of the invite dialog and of one reward card in it. The card's view is
 * composed once per card, and the widgets are bound to fields, so other code fills in texts, icons
 * and progress later without searching the tree.
 */
#include "screens/friends/layer_friend_invite.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node FriendRewardNode::View(FriendRewardNode& node) {
    // Widgets created with empty braces have no content yet and stay blank until the bound field
    // is written.
    return Card().Size(250, 320).Add(
        Row(8, Icon("icons/friends", 52), Heading().Bind(FIELD(node.progressText))).At(0, 112),
        Icon({}, 130).At(0, 6).Bind(node.icon).Add(Outlined({}, 36).At(60, -48).Bind(FIELD(node.amountText))),
        Text().Size(220, 52).At(0, -104).Bind(FIELD(node.descText)),
        Frame(Theme::LEAF)
            .Bind(FIELD(node.receivedFrame))
            .Add(Disc(Theme::LEAF, 64).Anchors(TOP_RIGHT, TOP_RIGHT).At(-16, -16).Add(Icon("kit/tick", 38))));
}

Node LayerFriendInvite::View(LayerFriendInvite& layer) {
    // Each of the four passes binds its card to the same rewardNodeList, so the layer reaches the
    // cards through that list and not through a field per card.
    constexpr int REWARD_COUNT = 4;
    return Dialog(
        Title("friends_invite"),
        Column(32, Paragraph("friends_invite_hint", 1000),
               Row(16, Repeat(REWARD_COUNT,
                              [&layer](int) { return Compose<FriendRewardNode>().Bind(layer.rewardNodeList); })),
               ProgressBar(BarFill().Bind(layer.progressBarMask))
                   .Size(1040, 48)
                   .Add(Outlined({}, 32).Bind(FIELD(layer.inviteCountText))),
               TextButton(Tone::Green, "icons/gift", "friends_invite_send")
                   .Width(520)
                   .Named("sendButton")
                   .OnTap(layer, &LayerFriendInvite::OnInviteBtnClicked)),
        {CloseButton().Named("closeButton").OnTap(layer, &LayerFriendInvite::Close)});
}

}  // namespace glintrove
