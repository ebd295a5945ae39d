#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Image;
class Label;
struct UserInvitationReward;

/// What so many invitations earn: coins, gems or a power-up.
class FriendRewardNode : public Component {
public:
    Ref<Label> amountText, descText, progressText;
    Ref<Image> icon;
    Ref<Object> receivedFrame;

    static Node View(FriendRewardNode& node);
    void Init(const UserInvitationReward& invitationReward) const;
};

/// The rewards for inviting friends, and the button that invites them.
class LayerFriendInvite : public UILayer {
public:
    Ref<Image> progressBarMask;
    Ref<Label> inviteCountText;
    std::vector<Ref<FriendRewardNode>> rewardNodeList;

    static Node View(LayerFriendInvite& layer);

    void OnSpawned() override;
    void OnInviteBtnClicked();

private:
    void Refresh() const;
    void InviteSocialFriend();
    void OnInvited(bool isSent);
};

}  // namespace glintrove
