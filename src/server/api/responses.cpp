#include "server/api/responses.h"

namespace glintrove {

MemberList RewardResponse::Members() {
    return {{"reward", reward}};
}

MemberList AccountResponse::Members() {
    return {{"user_id", userId}, {"user_token", userToken}};
}

MemberList UserGenerateTransferCodeResponse::Members() {
    return {{"user_transfer_code", userTransferCode}};
}

MemberList AdvertisementStartVideoResponse::Members() {
    return {{"advertisement_transaction_id", advertisementTransactionId}};
}

MemberList AdvertisementStopVideoResponse::Members() {
    return {{"reward_granted", rewardGranted}, {"reward", reward}};
}

MemberList RoomTicketResponse::Members() {
    return {{"ticket", ticket}};
}

MemberList GameStartResponse::Members() {
    return {{"user_game_id", userGameId}};
}

MemberList GameEndResponse::Members() {
    return {{"user_game_reward", userGameReward}};
}

MemberList GameRewardResponse::Members() {
    return {{"reward", reward},
            {"user_game_info", userGameInfo},
            {"star_reward", starReward},
            {"original_rank_weekly", originalRankWeekly},
            {"rank_weekly", rankWeekly}};
}

}  // namespace glintrove
