#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace glintrove {

enum class LoginStatus {
    NotStarted,
    Initialized,
    Connecting,
    Connected,
    ConnectionFailed,
    LoggedIn,
    LoginFailed,
    LoggedOut
};

/// The status machine of a way to sign in. Every change is reported, from inside the call that made it.
class BaseLoginService : public Tracked {
public:
    using StatusCallback = Callback<BaseLoginService&>;

    explicit BaseLoginService(StatusCallback onStatusChanged) : statusUpdateDelegate(std::move(onStatusChanged)) {}

    /// Also when signed in already.
    void Login() { LoginToService(); }
    void Logout();

    LoginStatus Status() const { return status; }
    bool IsLoggedIn() const { return status == LoginStatus::LoggedIn; }
    /// Neither signed in nor on the way there.
    bool IsIdle() const;

    /// Why the last sign-in failed.
    std::string errorMessage;

protected:
    virtual void LoginToService() = 0;
    virtual void LogoutFromService() = 0;
    void UpdateStatus(LoginStatus newStatus);

private:
    StatusCallback statusUpdateDelegate;
    LoginStatus status = LoginStatus::NotStarted;
};

/// A throw-away identity, new with every sign-in.
class LocalLoginService : public BaseLoginService {
public:
    using BaseLoginService::BaseLoginService;

    std::string playerId;

private:
    void LoginToService() override;
    void LogoutFromService() override { UpdateStatus(LoginStatus::LoggedOut); }
};

/// A random UUID in lower case and in braces.
std::string NewGuid();

}  // namespace glintrove
