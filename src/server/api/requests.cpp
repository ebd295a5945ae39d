#include "server/api/requests.h"

#include "core/json/json.h"

namespace glintrove {

std::string RPCDataRequest::Serialize() const {
    JsonObject hashes;
    for (const auto& [key, hash] : items) hashes.Set(key, hash);

    JsonObject body;
    body.Set("data", std::move(hashes));
    const JsonValue common = ToSerializedObject();
    for (const JsonMember& member : common.As<JsonObject>()->Members()) body.Set(member.name, member.value);
    return Json::Serialize(std::move(body));
}

MemberList RPCUserRegister::OwnMembers() {
    return {{"name", name}, {"gender", gender}, {"language", language}};
}

MemberList RPCUserLogin::OwnMembers() {
    return {{"user_transfer_code", userTransferCode},
            {"facebook_id", facebookId},
            {"facebook_token", facebookToken},
            {"google_id_token", googleIdToken}};
}

MemberList RPCUserBind::OwnMembers() {
    return {{"facebook_id", facebookId},
            {"facebook_token", facebookToken},
            {"google_id_token", googleIdToken},
            {"request_id_list", requestIdList}};
}

MemberList RPCUserInvite::OwnMembers() {
    return {{"facebook_id", facebookId}, {"request_id", requestId}, {"to_sn_ids", toSnIds}};
}

MemberList RPCUserUpdateSocialNetworkToken::OwnMembers() {
    return {{"facebook_id", facebookId}, {"facebook_token", facebookToken}, {"google_id_token", googleIdToken}};
}

MemberList RPCUserUpdateLanguage::OwnMembers() {
    return {{"language", language}};
}

MemberList RPCUserUpdateName::OwnMembers() {
    return {{"name", name}};
}

MemberList RPCUserUpdateCharacter::OwnMembers() {
    return {{"character_id", characterId}};
}

MemberList RPCUserUpdateSkillList::OwnMembers() {
    return {{"skill_id_list", skillIdList}};
}

MemberList RPCUserUpdateNotificationToken::OwnMembers() {
    return {{"notification_token", notificationToken}};
}

MemberList RPCUserUpdateTutorialStep::OwnMembers() {
    return {{"step", step}, {"completed", completed}};
}

MemberList RPCGameStart::OwnMembers() {
    return {{"type", type}, {"stage_id", stageId}, {"user_game_info", userGameInfo}};
}

MemberList RPCGameContinue::OwnMembers() {
    return {{"user_game_id", userGameId}, {"free", free}, {"advertisement_transaction_id", advertisementTransactionId}};
}

MemberList RPCGameEnd::OwnMembers() {
    return {{"user_game_id", userGameId},
            {"user_game_info", userGameInfo},
            {"event_list", eventList},
            {"win", win},
            {"remain_time", remainTime}};
}

MemberList RPCGameReward::OwnMembers() {
    return {{"user_game_id", userGameId}};
}

MemberList RPCGameAdvertisementReward::OwnMembers() {
    return {{"user_game_id", userGameId}, {"advertisement_transaction_id", advertisementTransactionId}};
}

MemberList RPCCharacterUpgrade::OwnMembers() {
    return {{"character_id", characterId}};
}

MemberList RPCSkillUpgrade::OwnMembers() {
    return {{"skill_id", skillId}};
}

MemberList RPCChestOpen::OwnMembers() {
    return {{"chest_key", chestKey}, {"advertisement_transaction_id", advertisementTransactionId}};
}

MemberList RPCChestRefill::OwnMembers() {
    return {{"chest_key", chestKey}};
}

MemberList RPCTrade::OwnMembers() {
    return {{"trade_product_key", tradeProductKey}};
}

MemberList RPCIAPVerify::OwnMembers() {
    return {{"iap_product_key", iapProductKey}, {"receipt", receipt}, {"signature", signature}};
}

MemberList RPCAdvertisementStartVideo::OwnMembers() {
    return {{"advertisement_key", advertisementKey}, {"channel", channel}, {"advertisement_token", advertisementToken}};
}

MemberList RPCAdvertisementStopVideo::OwnMembers() {
    return {{"advertisement_transaction_id", advertisementTransactionId}, {"completed", completed}};
}

MemberList RPCAchievementClaim::OwnMembers() {
    return {{"achievement_id_list", achievementIdList}};
}

MemberList RPCMissionClaim::OwnMembers() {
    return {{"mission_id_list", missionIdList}};
}

}  // namespace glintrove
