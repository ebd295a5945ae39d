#pragma once

#include "data/rules/prerequisite.h"
#include "data/rules/reward.h"

namespace glintrove {

/// The sign-in services that the account is linked to.
struct UserBind : Record {
    std::string picture;
    int32_t social = 0;
    std::string socialId;
    int32_t google = 0;
    std::string googleId;

    MemberList Members() override;
};

/// The player's league standing.
struct UserChannel : Record {
    std::string channel;
    int64_t score = 0;
    int64_t scoreWeekly = 0;

    MemberList Members() override;
};

struct UserFriend : Record {
    int64_t userId = 0;
    std::string picture;
    /// Above 0 for a friend from the social network.
    int64_t social = 0;
    int64_t google = 0;
    std::string socialName;

    MemberList Members() override;
};

struct UserFriends : Record {
    std::vector<UserFriend> items;

    MemberList Members() override;
};

/// Any player's public profile.
struct UserInfo : Record {
    int64_t userId = 0;
    std::string name;
    std::string gender;
    int64_t level = 0;
    std::string characterId;
    std::vector<std::string> skillIdList;
    double lastActiveTs = 0;
    std::string channel;
    int64_t channelScore = 0;
    int64_t channelScoreWeekly = 0;
    std::string maxStageLevel1;
    std::string maxStageLevel2;

    /// Overwrites this profile with what the player's own stored records say.
    void GetPlayerData();

    MemberList Members() override;
};

struct UserInvitationReward : Record {
    std::string invitationId;
    Prerequisite prerequisite;
    Reward reward;
    int64_t claimed = 0;

    MemberList Members() override;
};

struct UserInvitationRewards : Record {
    std::vector<UserInvitationReward> items;

    MemberList Members() override;
};

}  // namespace glintrove
