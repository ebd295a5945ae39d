/*
 * Maps the parts of a reply to their JSON names. Each Members list pairs a name with the field it
 * fills, and a field may itself be a record or a list of records.
 */
#include "server/rpc/rpc_response.h"

namespace glintrove {

MemberList RPCResponseTextValues::Members() {
    return {{"key", key}, {"text", text}};
}

MemberList RPCResponseVersionData::Members() {
    return {{"app", app}, {"app_min", appMin}, {"asset", asset}, {"data", data}};
}

MemberList RPCResponseExtraPopup::Members() {
    return {{"type", type}, {"title", title}, {"msg", msg}, {"replace", replace}, {"restart", restart}};
}

MemberList RPCResponseReward::Members() {
    return {{"key", key}, {"qty", qty}};
}

MemberList RPCResponseExtraData::Members() {
    return {{"popup", popup},
            {"character_unlock", characterUnlock},
            {"skill_unlock", skillUnlock},
            {"power_up_unlock", powerUpUnlock},
            {"reward", reward},
            {"social_network_token_invalid", socialNetworkTokenInvalid},
            {"character_skill_activated", characterSkillActivated}};
}

MemberList RPCResponseError::Members() {
    return {{"code", code}, {"msg", msg}, {"replace", replace}};
}

RPCResponse RPCResponse::NoAnswer() {
    // suc keeps its default of 0, so IsSuccess is false, as for a call that the server refused.
    RPCResponse response;
    response.error.msg = NO_ANSWER;
    return response;
}

MemberList RPCResponse::Members() {
    // ts is left out because RPCManager::ReadReply reads it apart, where an unreadable stamp does
    // not spoil the reply.
    return {{"suc", suc}, {"ver", ver}, {"extra", extra}, {"error", error}};
}

}  // namespace glintrove
