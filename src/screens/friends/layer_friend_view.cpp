/*
 * Lays out the friends page: one plate holds the table, a remark and the sign-in prompt, and the
 * player's own ID stands in the header. Building the view also hands the layer the factory for its
 * list footer, which therefore isn't part of the tree returned here.
 */
#include "screens/friends/layer_friend.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

Node InviteFooter(UINode& /*footer*/) {
    return Group(TextButton(Tone::Green, "icons/gift", "friends_invite").Width(560).Named("inviteButton"))
        .Size(1500, 160);
}

}  // namespace

Node LayerFriend::View(LayerFriend& layer) {
    // The footer is a name with a factory. The lambda captures nothing, so it can be called at any
    // later time without keeping this layer alive.
    layer.friendListFooter = {"FriendListFooter", [] { return Compose<UINode>(InviteFooter); }};
    const Node signIn =
        Column(36, Bobbing(Icon("icons/friends", 200)), Paragraph("friends_sign_in_hint", 1000).Tint(WHITE),
               TextButton(Tone::Blue, "icons/globe", "friends_sign_in")
                   .Size(620, 140)
                   .Named("socialButton")
                   .OnTap(layer, &LayerFriend::OnSocialTap));
    return Page(Title("friends_title"), BackButton().Named("closeButton").OnTap(layer, &LayerFriend::Close),
                Group(Plate(Theme::NIGHT.WithA(0.5F), 40)
                          .Size(1560, 890)
                          .Add(VerticalTable(6, {0, 12}).Fill(10).Bind(FIELD(layer.tableView)),
                               Paragraph({}, 1200).Tint(Theme::LILAC).At(0, -120).Bind(FIELD(layer.remarkText)),
                               signIn.Bind(FIELD(layer.socialPrompt)))))
        .Add(Flush(RIGHT, Text({}, Theme::BODY_SIZE, Theme::LILAC).Size(600, Theme::HEADER_HEIGHT))
                 .Anchor(TOP_RIGHT)
                 .At(-40, 0)
                 .Bind(FIELD(layer.ownFriendID)));
}

}  // namespace glintrove
