#include "server/account/server_account_login_service.h"

#include "core/platform_services.h"
#include "engine/assets/preferences.h"
#include "engine/scene/shared.h"

namespace glintrove {
namespace {

constexpr const char* ID_KEY = "account_id";
constexpr const char* TOKEN_KEY = "account_token";

CredentialStore& Credentials() {
    return Shared<PlatformServices>().credentials;
}

/// Earlier versions kept the token among the preferences; it leaves them once it is safe elsewhere.
std::optional<std::string> KeptToken() {
    auto& preferences = Shared<Preferences>();
    const std::string legacy = preferences.GetString(TOKEN_KEY);
    auto token = Credentials().Get(TOKEN_KEY);
    if (legacy.empty()) return token;
    if (token || Credentials().Set(TOKEN_KEY, legacy)) preferences.DeleteKey(TOKEN_KEY);
    return token.value_or(legacy);
}

}  // namespace

void ServerAccountLoginService::SetAccountInfo(const std::string& id, const std::string& token) {
    Logout();
    playerId = id;
    accountToken = token;
    Credentials().Set(TOKEN_KEY, accountToken);
    Shared<Preferences>().SetString(ID_KEY, playerId);
    Shared<Preferences>().Save();
    UpdateStatus(LoginStatus::LoggedIn);
}

void ServerAccountLoginService::LoginToService() {
    playerId.clear();
    accountToken.clear();
    const std::string id = Shared<Preferences>().GetString(ID_KEY);
    const auto token = KeptToken();
    if (id.empty() || !token) return;

    playerId = id;
    accountToken = *token;
    UpdateStatus(LoginStatus::LoggedIn);
}

void ServerAccountLoginService::LogoutFromService() {
    Credentials().Delete(TOKEN_KEY);
    Shared<Preferences>().DeleteKey(TOKEN_KEY);
    Shared<Preferences>().DeleteKey(ID_KEY);
    UpdateStatus(LoginStatus::LoggedOut);
}

}  // namespace glintrove
