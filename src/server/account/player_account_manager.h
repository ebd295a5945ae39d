#pragma once

#include "core/singleton.h"
#include "server/account/server_account_login_service.h"
#include "server/account/social_service.h"

namespace glintrove {

struct Reward;
struct RPCResponse;

/// The player's server account, which it hands to every call, and the binding of a social account to it.
class PlayerAccountManager : public Singleton<PlayerAccountManager> {
public:
    /// The preference with the ids of the invitations that the launching link brought, as a JSON array.
    static constexpr const char* REQUEST_LIST_KEY = "fb_request_list";

    bool IsLoggedIn() const { return serverAccount.IsLoggedIn(); }
    /// 0 while no account is loaded.
    int64_t PlayerID() const;
    const std::string& AccountToken() const { return serverAccount.AccountToken(); }

    /// Signs in with what the device keeps, if it keeps an account.
    void LoginAccount();
    void SetAccountInfo(const std::string& id, const std::string& token) { serverAccount.SetAccountInfo(id, token); }
    /// Also forgets the account on the device.
    void Logout() { serverAccount.Logout(); }

    /// Null before `InitSocial`.
    SocialService* GetSocialService() const { return socialService.get(); }
    /// Starts the social sign-in, whose success binds the account. With `relogin`, also when signed in.
    void InitSocial(bool relogin);
    /// False when the network's client is not up.
    bool LoginSocialForBindAccount();
    /// Binds the social account, or renews its token when it is bound.
    void BindAccountToLoggedInServices();

    Event<BaseLoginService&> loginServiceStatusChanged;
    Event<const Reward&> onBindRewarded;
    /// With the text key of the reason.
    Event<const std::string&> onBindRefused;

private:
    void AccountStatusChanged(BaseLoginService& service);
    void SocialStatusChanged(BaseLoginService& service);
    void OnBindReply(const RPCResponse& response);

    ServerAccountLoginService serverAccount{{this, &PlayerAccountManager::AccountStatusChanged}};
    std::unique_ptr<SocialService> socialService;
};

}  // namespace glintrove
