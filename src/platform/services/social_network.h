#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glintrove {

struct SocialAccessToken {
    std::string userId;
    std::string tokenString;
};

struct SocialResult {
    std::string error{};
    bool isCancelled = false;
    /// The network's answer as JSON text.
    std::string rawResult{};
};

/// The social network that accounts are bound to. Every answer arrives in a later `Poll`.
class SocialNetwork {
public:
    using Completion = std::function<void(const SocialResult&)>;

    virtual ~SocialNetwork() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the network that the game was started.
    virtual void ActivateApp() = 0;
    /// The link that the game was launched with; empty for an ordinary start.
    virtual void GetAppLink(std::function<void(const std::string& url)> onComplete) = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion onComplete) = 0;
    virtual void LogOut() = 0;
    /// Nothing while nobody is signed in.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

    /// Reads a node of the network's graph, such as "me?fields=name".
    virtual void Query(const std::string& path, Completion onComplete) = 0;
    /// Invites the friends that match `filter`.
    virtual void AppRequest(const std::string& message, const std::string& filter, Completion onComplete) = 0;

    virtual void Poll() = 0;
};

}  // namespace glintrove
