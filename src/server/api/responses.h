#pragma once

#include "data/match/match_records.h"
#include "data/player/ranking_records.h"
#include "data/rules/reward.h"

namespace glintrove {

/// The result of every call that answers with what it granted.
struct RewardResponse : Record {
    Reward reward;

    MemberList Members() override;
};

struct AchievementResponse : RewardResponse {};
struct CharacterShardTransferResponse : RewardResponse {};
struct ChestOpenResponse : RewardResponse {};
struct GameAdvertisementRewardResponse : RewardResponse {};
struct GameRankWeeklyRewardResponse : RewardResponse {};
struct IAPVerifyResponse : RewardResponse {};
struct InvitationClaimResponse : RewardResponse {};
struct MissionClaimResponse : RewardResponse {};
struct SkillShardTransferResponse : RewardResponse {};
struct TradeResponse : RewardResponse {};
struct UserBindResponse : RewardResponse {};

/// The account that a registration made or a sign-in found.
struct AccountResponse : Record {
    int64_t userId = 0;
    std::string userToken;

    MemberList Members() override;
};

struct UserRegisterResponse : AccountResponse {};
struct UserLoginResponse : AccountResponse {};

struct UserGenerateTransferCodeResponse : Record {
    std::string userTransferCode;

    MemberList Members() override;
};

struct AdvertisementStartVideoResponse : Record {
    /// Names the view in the calls that follow.
    std::string advertisementTransactionId;

    MemberList Members() override;
};

struct AdvertisementStopVideoResponse : Record {
    int64_t rewardGranted = 0;
    Reward reward;

    MemberList Members() override;
};

struct RoomTicketResponse : Record {
    std::string ticket;

    MemberList Members() override;
};

struct GameStartResponse : Record {
    int64_t userGameId = 0;

    MemberList Members() override;
};

struct GameEndResponse : Record {
    std::vector<GameEndUserReward> userGameReward;

    MemberList Members() override;
};

/// What a finished match brought the local player.
struct GameRewardResponse : Record {
    Reward reward;
    GameEndUserGameInfo userGameInfo;
    Rewards starReward;
    /// The weekly ranking lines before the match, and after it.
    std::vector<RankWeekly> originalRankWeekly;
    std::vector<RankWeekly> rankWeekly;

    MemberList Members() override;
};

}  // namespace glintrove
