#include "server/account/social_service.h"

#include "core/json/json.h"
#include "core/platform_services.h"
#include "core/routines/run.h"
#include "platform/log.h"

namespace glintrove {
namespace {

using ResultCallback = Callback<const SocialResult&>;

SocialNetwork& Network() {
    return *Shared<PlatformServices>().social;
}

}  // namespace

SocialService::SocialService(StatusCallback onStatusChanged, std::vector<std::string> permissions)
    : BaseLoginService(std::move(onStatusChanged)),
      permissionRequired(std::move(permissions)),
      accessToken(Network().CurrentAccessToken().value_or(SocialAccessToken())) {
    InitSocial();
}

void SocialService::InitSocial() {
    if (!IsIdle() && !Network().IsInitialized()) UpdateStatus(LoginStatus::NotStarted);
    if (!IsIdle() && !Network().IsLoggedIn()) UpdateStatus(LoginStatus::LoggedOut);
    if (!IsIdle()) return;

    if (Network().IsInitialized()) {
        Run::AfterFrame({this, [this] { UpdateStatus(LoginStatus::Initialized); }});
    } else {
        Network().Initialize(Callback<>(this, &SocialService::OnInitialized));
    }
}

void SocialService::OnInitialized() {
    if (!Network().IsInitialized()) return;
    Network().ActivateApp();
    UpdateStatus(LoginStatus::Initialized);
}

void SocialService::LoginToService() {
    if (!Network().IsInitialized()) return;
    UpdateStatus(LoginStatus::Connecting);
    if (Network().IsLoggedIn()) return AdoptSession();
    Network().LogInWithReadPermissions(permissionRequired, ResultCallback(this, &SocialService::OnLoginResult));
}

void SocialService::OnLoginResult(const SocialResult& result) {
    if (!result.error.empty() || result.isCancelled || result.rawResult.empty() || !Network().IsLoggedIn()) {
        errorMessage = result.error;
        return UpdateStatus(LoginStatus::LoginFailed);
    }
    QueryUserName();
    AdoptSession();
}

void SocialService::AdoptSession() {
    errorMessage.clear();
    accessToken = Network().CurrentAccessToken().value_or(SocialAccessToken());
    UpdateStatus(LoginStatus::LoggedIn);
}

void SocialService::QueryUserName() {
    Network().Query("me?fields=name", ResultCallback(this, &SocialService::OnUserName));
}

void SocialService::OnUserName(const SocialResult& result) {
    try {
        const JsonValue answer = Json::Deserialize(result.rawResult);
        if (const JsonValue* name = answer.Find("name")) userName = name->ToText();
    } catch (const JsonError&) {
        Log::Warn("The social network gave no name: {}", result.error);
    }
}

void SocialService::LogoutFromService() {
    Network().LogOut();
    UpdateStatus(LoginStatus::LoggedOut);
}

}  // namespace glintrove
