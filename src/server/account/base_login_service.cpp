#include "server/account/base_login_service.h"

#include <fmt/format.h>

#include <utility>

#include "platform/digest.h"

namespace glintrove {

void BaseLoginService::Logout() {
    if (IsLoggedIn()) LogoutFromService();
}

bool BaseLoginService::IsIdle() const {
    return status != LoginStatus::Connecting && status != LoginStatus::Connected && !IsLoggedIn();
}

void BaseLoginService::UpdateStatus(LoginStatus newStatus) {
    if (std::exchange(status, newStatus) != newStatus) statusUpdateDelegate(*this);
}

void LocalLoginService::LoginToService() {
    playerId = NewGuid();
    UpdateStatus(LoginStatus::LoggedIn);
}

std::string NewGuid() {
    // The fixed digits say "version 4, random" and "the standard variant".
    return fmt::format("{{{}-{}-4{}-a{}-{}}}", RandomHex(4), RandomHex(2), RandomHex(2).substr(1),
                       RandomHex(2).substr(1), RandomHex(6));
}

}  // namespace glintrove
