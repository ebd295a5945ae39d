#include "server/account/player_account_manager.h"

#include "core/json/json.h"
#include "core/platform_services.h"
#include "core/string_extensions.h"
#include "data/player/social_records.h"
#include "data/store_keys.h"
#include "engine/assets/preferences.h"
#include "platform/log.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "server/storage/storage_manager.h"

namespace glintrove {
namespace {

std::vector<std::string> TakeRequestIds() {
    auto& preferences = Shared<Preferences>();
    const std::string text = preferences.GetString(PlayerAccountManager::REQUEST_LIST_KEY, "[]");
    preferences.DeleteKey(PlayerAccountManager::REQUEST_LIST_KEY);

    std::vector<std::string> ids;
    try {
        const JsonValue list = Json::Deserialize(text);
        if (!list.As<JsonArray>()) return ids;
        for (const JsonValue& id : *list.As<JsonArray>()) ids.push_back(id.ToText());
    } catch (const JsonError& error) {
        Log::Warn("Dropped the unreadable list of invitations: {}", error.what());
    }
    return ids;
}

}  // namespace

int64_t PlayerAccountManager::PlayerID() const {
    return ParseInt64(serverAccount.PlayerID()).value_or(0);
}

void PlayerAccountManager::LoginAccount() {
    if (!IsLoggedIn()) serverAccount.Login();
}

void PlayerAccountManager::AccountStatusChanged(BaseLoginService& service) {
    RPCRequestHelper::State().userID = IsLoggedIn() ? PlayerID() : 0;
    RPCRequestHelper::State().userToken = IsLoggedIn() ? AccountToken() : "";
    loginServiceStatusChanged(service);
}

void PlayerAccountManager::InitSocial(bool relogin) {
    if (!socialService) {
        socialService = std::make_unique<SocialService>(
            BaseLoginService::StatusCallback(this, &PlayerAccountManager::SocialStatusChanged),
            std::vector<std::string>{"public_profile", "user_friends"});
    } else if (socialService->IsIdle() || (relogin && socialService->IsLoggedIn())) {
        socialService->Login();
    }
}

void PlayerAccountManager::SocialStatusChanged(BaseLoginService& service) {
    if (service.IsLoggedIn()) {
        BindAccountToLoggedInServices();
    } else if (service.Status() == LoginStatus::Initialized) {
        LoginSocialForBindAccount();
    }
    loginServiceStatusChanged(service);
}

bool PlayerAccountManager::LoginSocialForBindAccount() {
    if (!socialService || !Shared<PlatformServices>().social->IsInitialized()) return false;
    socialService->Login();
    return true;
}

void PlayerAccountManager::BindAccountToLoggedInServices() {
    if (!IsLoggedIn() || !socialService || !socialService->IsLoggedIn()) return;

    const SocialAccessToken& token = socialService->AccountToken();
    const auto binding = Stored<UserBind>(StoreKey::USER_BIND);
    if (binding && binding->social != 0) {
        Log::Info("UserUpdateSocialNetworkToken");
        RPCRequestHelper::UserUpdateSocialNetworkToken(token.userId, token.tokenString, "");
    } else {
        RPCRequestHelper::UserBind(token.userId, token.tokenString, "", TakeRequestIds(),
                                   {this, &PlayerAccountManager::OnBindReply});
    }
}

void PlayerAccountManager::OnBindReply(const RPCResponse& response) {
    if (!response.IsSuccess()) return onBindRefused(response.error.msg);
    const Reward reward = RPCResponseHelper::GetUserBindResponse(response).reward;
    if (reward.ContainsReward()) onBindRewarded(reward);
}

}  // namespace glintrove
