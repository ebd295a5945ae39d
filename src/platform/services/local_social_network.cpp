#include "platform/services/local_social_network.h"

#include "platform/digest.h"
#include "platform/log.h"

namespace glintrove {
namespace {

constexpr size_t TOKEN_BYTES = 24;
constexpr size_t NAME_DIGITS = 4;

std::string RandomId() {
    constexpr size_t ID_BYTES = 6;
    constexpr int HEXADECIMAL = 16;
    return std::to_string(std::stoull("1" + RandomHex(ID_BYTES), nullptr, HEXADECIMAL));
}

}  // namespace

void LocalSocialNetwork::Initialize(std::function<void()> onComplete) {
    completions.Post([this, onComplete = std::move(onComplete)] {
        isInitialized = true;
        if (onComplete) onComplete();
    });
}

void LocalSocialNetwork::ActivateApp() {
    Log::Info("[Social] App activated");
}

void LocalSocialNetwork::GetAppLink(std::function<void(const std::string&)> onComplete) {
    completions.Post([this, onComplete = std::move(onComplete)] { onComplete(launchLink); });
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, Completion onComplete) {
    completions.Post([this, onComplete = std::move(onComplete)] {
        token = SocialAccessToken{credentials.GetOrCreate("social_id", RandomId()),
                                  credentials.GetOrCreate("social_token", RandomHex(TOKEN_BYTES))};
        onComplete({.rawResult = fmt::format(R"({{"user_id":"{}"}})", token->userId)});
    });
}

void LocalSocialNetwork::Query(const std::string& path, Completion onComplete) {
    if (!token) {
        Answer(std::move(onComplete), {.error = "Not signed in"});
    } else if (path.starts_with("me?")) {
        const std::string digits = token->userId.substr(0, NAME_DIGITS);
        Answer(std::move(onComplete), {.rawResult = fmt::format(R"({{"name":"Friend {}"}})", digits)});
    } else {
        Answer(std::move(onComplete), {.error = "Unknown object"});
    }
}

void LocalSocialNetwork::AppRequest(const std::string& message, const std::string& filter, Completion onComplete) {
    Log::Info("[Social] Invitation to {}: {}", filter, message);
    Answer(std::move(onComplete), {.rawResult = fmt::format(R"({{"request":"{}","to":[]}})", RandomId())});
}

void LocalSocialNetwork::Answer(Completion onComplete, SocialResult result) {
    if (!onComplete) return;
    completions.Post([onComplete = std::move(onComplete), result = std::move(result)] { onComplete(result); });
}

}  // namespace glintrove
