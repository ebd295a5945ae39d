#include "server/api/rpc_request_helper.h"

#include "core/date_time_helper.h"
#include "core/general_config.h"
#include "core/platform_services.h"
#include "server/api/requests.h"

namespace glintrove {

RPCRequestHelper::Session& RPCRequestHelper::State() {
    return Shared<Session>();
}

std::string RPCRequestHelper::ConfiguredBase() {
    return GeneralConfig::GetSettingAsString("RPC_SERVER_BASE_URL");
}

std::string RPCRequestHelper::GetDeviceID() {
    return Shared<PlatformServices>().device.uniqueId;
}

void RPCRequestHelper::SendRPCWithRequest(const std::string& method, RPCBase& request, RPCCallback callback) {
    const Session& session = State();
    request.clientTs = DateTimeHelper::GetCurrentTimeStamp();
    request.deviceId = GetDeviceID();
    request.clientDataVer = session.dataVersion;
    if (session.userID != 0 && !session.userToken.empty()) {
        request.userId = session.userID;
        request.userToken = session.userToken;
    }
    if (auto manager = RPCManager::GetInstance())
        manager->SendRPCRequest(session.rpcBase + "/" + method, request, std::move(callback));
}

void RPCRequestHelper::GetData(const std::string& key, const std::string& hash, RPCCallback callback) {
    GetData(KeysWithHashes{{key, hash}}, std::move(callback));
}

void RPCRequestHelper::GetData(const KeysWithHashes& items, RPCCallback callback) {
    RPCDataRequest request;
    request.items = items;
    SendRPCWithRequest("data_get", request, std::move(callback));
}

void RPCRequestHelper::RefreshData(const std::string& key, const std::string& hash, RPCCallback callback) {
    GetData(key, hash, std::move(callback));
}

void RPCRequestHelper::UserRegister(const std::string& name, const std::string& gender, const std::string& language,
                                    RPCCallback callback) {
    RPCUserRegister request;
    request.name = name;
    request.gender = gender;
    request.language = language;
    SendRPCWithRequest("user_register", request, std::move(callback));
}

void RPCRequestHelper::UserLogin(const std::string& userTransferCode, const std::string& facebookId,
                                 const std::string& facebookToken, const std::string& googleIdToken,
                                 RPCCallback callback) {
    RPCUserLogin request;
    request.userTransferCode = userTransferCode;
    request.facebookId = facebookId;
    request.facebookToken = facebookToken;
    request.googleIdToken = googleIdToken;
    SendRPCWithRequest("user_login", request, std::move(callback));
}

void RPCRequestHelper::UserBind(const std::string& facebookId, const std::string& facebookToken,
                                const std::string& googleIdToken, const std::vector<std::string>& requestIdList,
                                RPCCallback callback) {
    RPCUserBind request;
    request.facebookId = facebookId;
    request.facebookToken = facebookToken;
    request.googleIdToken = googleIdToken;
    request.requestIdList = requestIdList;
    SendRPCWithRequest("user_bind", request, std::move(callback));
}

void RPCRequestHelper::UserGenerateTransferCode(RPCCallback callback) {
    RPCUserGenerateTransferCode request;
    SendRPCWithRequest("user_generate_transfer_code", request, std::move(callback));
}

void RPCRequestHelper::UserInvite(const std::string& facebookId, const std::string& requestId,
                                  const std::vector<std::string>& toSnIds, RPCCallback callback) {
    RPCUserInvite request;
    request.facebookId = facebookId;
    request.requestId = requestId;
    request.toSnIds = toSnIds;
    SendRPCWithRequest("user_invite", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateSocialNetworkToken(const std::string& facebookId, const std::string& facebookToken,
                                                    const std::string& googleIdToken, RPCCallback callback) {
    RPCUserUpdateSocialNetworkToken request;
    request.facebookId = facebookId;
    request.facebookToken = facebookToken;
    request.googleIdToken = googleIdToken;
    SendRPCWithRequest("user_update_social_network_token", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateLanguage(const std::string& language, RPCCallback callback) {
    RPCUserUpdateLanguage request;
    request.language = language;
    SendRPCWithRequest("user_update_language", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateName(const std::string& name, RPCCallback callback) {
    RPCUserUpdateName request;
    request.name = name;
    SendRPCWithRequest("user_update_name", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateCharacter(const std::string& characterId, RPCCallback callback) {
    RPCUserUpdateCharacter request;
    request.characterId = characterId;
    SendRPCWithRequest("user_update_character", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateSkillList(const std::vector<std::string>& skillIdList, RPCCallback callback) {
    RPCUserUpdateSkillList request;
    request.skillIdList = skillIdList;
    SendRPCWithRequest("user_update_skill_list", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateNotificationToken(const std::string& notificationToken, RPCCallback callback) {
    RPCUserUpdateNotificationToken request;
    request.notificationToken = notificationToken;
    SendRPCWithRequest("user_update_notification_token", request, std::move(callback));
}

void RPCRequestHelper::UserUpdateTutorialStep(int64_t step, int64_t completed, RPCCallback callback) {
    RPCUserUpdateTutorialStep request;
    request.step = step;
    request.completed = completed;
    SendRPCWithRequest("user_update_tutorial_step", request, std::move(callback));
}

void RPCRequestHelper::RoomTicket(RPCCallback callback) {
    RPCRoomTicket request;
    SendRPCWithRequest("room_ticket", request, std::move(callback));
}

void RPCRequestHelper::GameStart(const std::string& type, const std::string& stageId,
                                 const std::vector<GameStartUserGameInfo>& userGameInfo, RPCCallback callback) {
    RPCGameStart request;
    request.type = type;
    request.stageId = stageId;
    request.userGameInfo = userGameInfo;
    SendRPCWithRequest("game_start", request, std::move(callback));
}

void RPCRequestHelper::GameContinue(int64_t userGameId, int64_t free,
                                    const std::optional<std::string>& advertisementTransactionId,
                                    RPCCallback callback) {
    RPCGameContinue request;
    request.userGameId = userGameId;
    request.free = free;
    request.advertisementTransactionId = advertisementTransactionId;
    SendRPCWithRequest("game_continue", request, std::move(callback));
}

void RPCRequestHelper::GameEnd(int64_t userGameId, const std::vector<GameEndUserGameInfo>& userGameInfo,
                               const std::vector<GameEventInfo>& eventList, int64_t win, double remainTime,
                               RPCCallback callback) {
    RPCGameEnd request;
    request.userGameId = userGameId;
    request.userGameInfo = userGameInfo;
    request.eventList = eventList;
    request.win = win;
    request.remainTime = remainTime;
    SendRPCWithRequest("game_end", request, std::move(callback));
}

void RPCRequestHelper::GameReward(int64_t userGameId, RPCCallback callback) {
    RPCGameReward request;
    request.userGameId = userGameId;
    SendRPCWithRequest("game_reward", request, std::move(callback));
}

void RPCRequestHelper::GameRankWeeklyReward(RPCCallback callback) {
    RPCGameRankWeeklyReward request;
    SendRPCWithRequest("game_rank_weekly_reward", request, std::move(callback));
}

void RPCRequestHelper::GameAdvertisementReward(const std::string& userGameId,
                                               const std::string& advertisementTransactionId, RPCCallback callback) {
    RPCGameAdvertisementReward request;
    request.userGameId = userGameId;
    request.advertisementTransactionId = advertisementTransactionId;
    SendRPCWithRequest("game_advertisement_reward", request, std::move(callback));
}

void RPCRequestHelper::CharacterUpgrade(const std::string& characterId, RPCCallback callback) {
    RPCCharacterUpgrade request;
    request.characterId = characterId;
    SendRPCWithRequest("character_upgrade", request, std::move(callback));
}

void RPCRequestHelper::CharacterShardTransfer(RPCCallback callback) {
    RPCCharacterShardTransfer request;
    SendRPCWithRequest("character_shard_transfer", request, std::move(callback));
}

void RPCRequestHelper::SkillUpgrade(const std::string& skillId, RPCCallback callback) {
    RPCSkillUpgrade request;
    request.skillId = skillId;
    SendRPCWithRequest("skill_upgrade", request, std::move(callback));
}

void RPCRequestHelper::SkillShardTransfer(RPCCallback callback) {
    RPCSkillShardTransfer request;
    SendRPCWithRequest("skill_shard_transfer", request, std::move(callback));
}

void RPCRequestHelper::ChestOpen(const std::string& chestKey,
                                 const std::optional<std::string>& advertisementTransactionId, RPCCallback callback) {
    RPCChestOpen request;
    request.chestKey = chestKey;
    request.advertisementTransactionId = advertisementTransactionId;
    SendRPCWithRequest("chest_open", request, std::move(callback));
}

void RPCRequestHelper::ChestRefill(const std::string& chestKey, RPCCallback callback) {
    RPCChestRefill request;
    request.chestKey = chestKey;
    SendRPCWithRequest("chest_refill", request, std::move(callback));
}

void RPCRequestHelper::Trade(const std::string& tradeProductKey, RPCCallback callback) {
    RPCTrade request;
    request.tradeProductKey = tradeProductKey;
    SendRPCWithRequest("trade", request, std::move(callback));
}

void RPCRequestHelper::IAPVerify(const std::string& iapProductKey, const std::string& receipt,
                                 const std::string& signature, RPCCallback callback) {
    RPCIAPVerify request;
    request.iapProductKey = iapProductKey;
    request.receipt = receipt;
    request.signature = signature;
    SendRPCWithRequest("iap_verify", request, std::move(callback));
}

void RPCRequestHelper::AdvertisementStartVideo(const std::string& advertisementKey, const std::string& channel,
                                               const std::string& advertisementToken, RPCCallback callback) {
    RPCAdvertisementStartVideo request;
    request.advertisementKey = advertisementKey;
    request.channel = channel;
    request.advertisementToken = advertisementToken;
    SendRPCWithRequest("advertisement_start_video", request, std::move(callback));
}

void RPCRequestHelper::AdvertisementStopVideo(const std::string& advertisementTransactionId, int64_t completed,
                                              RPCCallback callback) {
    RPCAdvertisementStopVideo request;
    request.advertisementTransactionId = advertisementTransactionId;
    request.completed = completed;
    SendRPCWithRequest("advertisement_stop_video", request, std::move(callback));
}

void RPCRequestHelper::AchievementClaim(const std::vector<std::string>& achievementIdList, RPCCallback callback) {
    RPCAchievementClaim request;
    request.achievementIdList = achievementIdList;
    SendRPCWithRequest("achievement_claim", request, std::move(callback));
}

void RPCRequestHelper::MissionClaim(const std::vector<std::string>& missionIdList, RPCCallback callback) {
    RPCMissionClaim request;
    request.missionIdList = missionIdList;
    SendRPCWithRequest("mission_claim", request, std::move(callback));
}

void RPCRequestHelper::InvitationClaim(RPCCallback callback) {
    RPCInvitationClaim request;
    SendRPCWithRequest("invitation_claim", request, std::move(callback));
}

}  // namespace glintrove
