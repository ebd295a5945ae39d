#pragma once

#include <vector>

#include "platform/services/social_network.h"
#include "server/account/base_login_service.h"

namespace glintrove {

/// Sign-in with the social network. Making one brings the network's client up; `Initialized` follows later.
class SocialService : public BaseLoginService {
public:
    SocialService(StatusCallback onStatusChanged, std::vector<std::string> permissions);

    /// Brings the status in line with the client's, and initialises whichever of the two needs it.
    void InitSocial();
    /// Asks the network for `userName`.
    void QueryUserName();

    /// Whether the last sign-in has come to an end, either way.
    bool HasSignInEnded() const {
        return IsLoggedIn() || Status() == LoginStatus::LoginFailed || Status() == LoginStatus::LoggedOut;
    }

    const std::string& UserID() const { return accessToken.userId; }
    const SocialAccessToken& AccountToken() const { return accessToken; }

    std::string userName;

private:
    void LoginToService() override;
    void LogoutFromService() override;
    void OnInitialized();
    void OnLoginResult(const SocialResult& result);
    void OnUserName(const SocialResult& result);
    void AdoptSession();

    std::vector<std::string> permissionRequired;
    SocialAccessToken accessToken;
};

}  // namespace glintrove
