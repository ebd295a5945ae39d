/*
 * Turns raw replies into typed results through one template, Decode, which gets a fixed name for
 * each result type. Since bad input yields defaults, a caller of these names can't tell a failed
 * read from a reply full of default values; one that must know calls ReadResult itself.
 */
#pragma once

#include "server/api/responses.h"
#include "server/rpc/rpc_response.h"

/// Reads the result of a successful call. A result that is missing or malformed yields the model's defaults.
namespace glintrove::RPCResponseHelper {

/// False, with a log line, when the result is missing or malformed.
bool ReadResult(const RPCResponse& response, SerializableModel& result);

template <class Result>
Result Decode(const RPCResponse& response) {
    Result result;
    // A parse that throws midway may leave some fields of the result already set, so a fresh
    // object is returned in its place.
    return ReadResult(response, result) ? result : Result();
}

// Each constant points to one instantiation of Decode, so it is called like a function and can be
// passed as one.
constexpr auto GetAchievementResponse = Decode<AchievementResponse>;
constexpr auto GetAdvertisementStartVideoResponse = Decode<AdvertisementStartVideoResponse>;
constexpr auto GetAdvertisementStopVideoResponse = Decode<AdvertisementStopVideoResponse>;
constexpr auto GetCharacterShardTransferResponse = Decode<CharacterShardTransferResponse>;
constexpr auto GetChestOpenResponse = Decode<ChestOpenResponse>;
constexpr auto GetGameAdvertisementRewardResponse = Decode<GameAdvertisementRewardResponse>;
constexpr auto GetGameEndResponse = Decode<GameEndResponse>;
constexpr auto GetGameRankWeeklyRewardResponse = Decode<GameRankWeeklyRewardResponse>;
constexpr auto GetGameRewardResponse = Decode<GameRewardResponse>;
constexpr auto GetGameStartResponse = Decode<GameStartResponse>;
constexpr auto GetIAPVerifyResponse = Decode<IAPVerifyResponse>;
constexpr auto GetInvitationClaimResponse = Decode<InvitationClaimResponse>;
constexpr auto GetMissionClaimResponse = Decode<MissionClaimResponse>;
constexpr auto GetRoomTicketResponse = Decode<RoomTicketResponse>;
constexpr auto GetSkillShardTransferResponse = Decode<SkillShardTransferResponse>;
constexpr auto GetTradeResponse = Decode<TradeResponse>;
constexpr auto GetUserBindResponse = Decode<UserBindResponse>;
constexpr auto GetUserGenerateTransferCodeResponse = Decode<UserGenerateTransferCodeResponse>;
constexpr auto GetUserLoginResponse = Decode<UserLoginResponse>;
constexpr auto GetUserRegisterResponse = Decode<UserRegisterResponse>;

}  // namespace glintrove::RPCResponseHelper
