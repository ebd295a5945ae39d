#pragma once

#include "platform/device/credential_store.h"
#include "platform/services/completion_queue.h"
#include "platform/services/social_network.h"

namespace glintrove {

/// The desktop's stand-in: it contacts nobody, and signs in one member whose random id and token are
/// kept with the player's credentials.
class LocalSocialNetwork : public SocialNetwork {
public:
    LocalSocialNetwork(CredentialStore store, std::string appLink)
        : credentials(std::move(store)), launchLink(std::move(appLink)) {}

    void Initialize(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override;
    void GetAppLink(std::function<void(const std::string&)> onComplete) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion onComplete) override;
    void LogOut() override { token.reset(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token; }
    void Query(const std::string& path, Completion onComplete) override;
    void AppRequest(const std::string& message, const std::string& filter, Completion onComplete) override;
    void Poll() override { completions.Deliver(); }

private:
    void Answer(Completion onComplete, SocialResult result);

    CredentialStore credentials;
    std::string launchLink;
    bool isInitialized = false;
    std::optional<SocialAccessToken> token;
    CompletionQueue completions;
};

}  // namespace glintrove
