/*
 * Shows the invitation rewards and the progress towards the maximum, and sends invitations through
 * the social network. Refresh redraws from stored records, on opening and again from the data
 * handler. The invite button initializes the network first if needed; both ways meet in
 * InviteSocialFriend, and a result that is not cancelled ends in an alert.
 */
#include "screens/friends/layer_friend_invite.h"

#include "core/platform_services.h"
#include "data/config/game_settings.h"
#include "data/player/social_records.h"
#include "data/player/status.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "platform/log.h"
#include "screens/dialogs/layer_alert.h"

namespace glintrove {

void FriendRewardNode::Init(const UserInvitationReward& invitationReward) const {
    const Reward& reward = invitationReward.reward;
    // The number of invitations this reward asks for, not how many the player has made.
    progressText->text = std::to_string(invitationReward.prerequisite.userInvite);
    receivedFrame->SetActive(invitationReward.claimed == 1);
    // Cleared first, because a node is filled again on each Refresh and a reward of neither kind
    // sets nothing.
    icon->sprite = {};
    descText->text.clear();
    amountText->text.clear();

    // An amount of currency wins over a power-up. It goes in descText, while a power-up puts its
    // name there and its count in amountText, such as x3.
    if (reward.PurchaseAmount() > 0) {
        icon->sprite = Sprite::Named(reward.PurchaseTargetType() == PurchaseTarget::COINS ? "icons/coin" : "icons/gem");
        descText->text = std::to_string(reward.PurchaseAmount());
    } else if (const auto powerup = GameSettings::GetInstance()->GetPowerupSettings(
                   reward.powerUp.empty() ? "" : reward.powerUp[0].id)) {
        icon->sprite = Sprite::Named(powerup->skillIcon_normal);
        descText->text = DataTexts::GetTextForKey(powerup->id + "_name");
        amountText->text = fmt::format("x{}", reward.powerUp[0].qty);
    }
}

void LayerFriendInvite::OnSpawned() {
    UILayer::OnSpawned();
    // Draws what is stored now; the request below can draw again through its handler.
    Refresh();
    GetDataWithNotificationHandler(StoreKey::USER_INVITATION_REWARD, DataActuality::Local,
                                   {this, &LayerFriendInvite::Refresh});
}

void LayerFriendInvite::OnInviteBtnClicked() {
    SocialNetwork& social = *Shared<PlatformServices>().social;
    if (social.IsInitialized()) return InviteSocialFriend();
    social.Initialize(WhileShown(Callback<>{this, &LayerFriendInvite::InviteSocialFriend}));
}

void LayerFriendInvite::Refresh() const {
    const auto rewards = StoredOrEmpty<UserInvitationRewards>(StoreKey::USER_INVITATION_REWARD);
    for (size_t i = 0; i < rewardNodeList.size(); ++i) {
        // The number of nodes is fixed while rewards vary: with 5 nodes and 3 rewards, the last
        // two nodes are hidden and not filled.
        rewardNodeList[i]->SetActive(i < rewards->items.size());
        if (i < rewards->items.size()) rewardNodeList[i]->Init(rewards->items[i]);
    }
    const int64_t invited = StoredOrEmpty<Status>(StoreKey::STATUS)->inviteCount;
    const int64_t most = StoredOrEmpty<Settings>(StoreKey::SETTING)->userInviteMax;
    // The casts avoid integer division: 3 of 12 fills 0.25. 15 of 12 is held at 1 though the text
    // reads 15/12, and a maximum of 0 gives an empty bar.
    progressBarMask->fillAmount = most > 0 ? Clamp01(static_cast<float>(invited) / static_cast<float>(most)) : 0;
    inviteCountText->text = fmt::format("{}/{}", invited, most);
}

void LayerFriendInvite::InviteSocialFriend() {
    const auto onInvited = WhileShown(Callback<bool>{this, &LayerFriendInvite::OnInvited});
    Shared<PlatformServices>().social->AppRequest("Come play this great game!", "app_non_users",
                                                  [onInvited](const SocialResult& result) {
                                                      Log::Info("Invitation: {}", result.rawResult);
                                                      // A cancelled request ends without an alert;
                                                      // otherwise an empty error counts as sent.
                                                      if (!result.isCancelled) onInvited(result.error.empty());
                                                  });
}

void LayerFriendInvite::OnInvited(bool isSent) {
    OpenAbove<LayerAlert>().Alert("",
                                  DataTexts::GetTextForKey(isSent ? "friends_invite_sent" : "friends_invite_failed"),
                                  DataTexts::GetTextForKey("confirm"));
}

}  // namespace glintrove
