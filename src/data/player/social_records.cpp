/*
 * Binds the social and profile records to their JSON keys. Each `Members` list pairs a key with a
 * field, so the quoted strings are the data format and stay fixed when a field is renamed.
 * `UserInfo` can be filled through its own list or, for the local player, from the stored status
 * and channel records.
 */
#include "data/player/social_records.h"

#include "data/player/status.h"
#include "data/stored_items.h"

namespace glintrove {

MemberList UserBind::Members() {
    // Keys and fields differ in name here: `social` travels as "facebook" and `socialId` as
    // "facebook_id".
    return {{"picture", picture},
            {"facebook", social},
            {"facebook_id", socialId},
            {"google", google},
            {"google_id", googleId}};
}

MemberList UserChannel::Members() {
    return {{"channel", channel}, {"score", score}, {"score_weekly", scoreWeekly}};
}

MemberList UserFriend::Members() {
    return {{"user_id", userId},
            {"picture", picture},
            {"facebook", social},
            {"google", google},
            {"facebook_name", socialName}};
}

MemberList UserFriends::Members() {
    return {{"items", items}};
}

MemberList UserInfo::Members() {
    return {{"user_id", userId},
            {"name", name},
            {"gender", gender},
            {"level", level},
            {"character_id", characterId},
            {"skill_id_list", skillIdList},
            {"last_active_ts", lastActiveTs},
            {"channel", channel},
            {"channel_score", channelScore},
            {"channel_score_weekly", channelScoreWeekly},
            {"max_stage_level_1", maxStageLevel1},
            {"max_stage_level_2", maxStageLevel2}};
}

MemberList UserInvitationReward::Members() {
    return {{"invitation_id", invitationId}, {"prerequisite", prerequisite}, {"reward", reward}, {"claimed", claimed}};
}

MemberList UserInvitationRewards::Members() {
    return {{"items", items}};
}

// The two records are looked up separately, and a missing one leaves its fields as they were.
// `userId` stays untouched, since neither record carries it.
void UserInfo::GetPlayerData() {
    if (const auto status = Stored<Status>(StoreKey::STATUS)) {
        name = status->name;
        gender = status->gender;
        level = status->level;
        characterId = status->characterId;
        skillIdList = status->skillIdList;
        maxStageLevel1 = status->maxStageLevel1;
        maxStageLevel2 = status->maxStageLevel2;
    }
    if (const auto standing = Stored<UserChannel>(StoreKey::USER_CHANNEL)) {
        channel = standing->channel;
        channelScore = standing->score;
    }
}

}  // namespace glintrove
