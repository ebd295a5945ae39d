#pragma once

#include "server/account/base_login_service.h"

namespace glintrove {

/// The game server's account as the device keeps it: the id in the preferences, the token with the credentials.
class ServerAccountLoginService : public BaseLoginService {
public:
    using BaseLoginService::BaseLoginService;

    /// Signs the present account out first.
    void SetAccountInfo(const std::string& id, const std::string& token);

    /// Both keep their values after a logout.
    const std::string& PlayerID() const { return playerId; }
    const std::string& AccountToken() const { return accountToken; }

private:
    void LoginToService() override;
    void LogoutFromService() override;

    std::string playerId;
    std::string accountToken;
};

}  // namespace glintrove
