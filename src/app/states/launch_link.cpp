/*
 * Starts the social network's client and picks the invitation ids out of the link that launched
 * the game. InitSocialNetwork asks for the link once the client is up, and OnAppLink stores the
 * ids as a JSON array and queries each of them. A link without ids leaves the stored list
 * untouched.
 */
#include "app/states/launch_link.h"

#include <cctype>

#include "core/json/json.h"
#include "core/platform_services.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "platform/log.h"
#include "server/account/player_account_manager.h"

namespace glintrove {
namespace {

SocialNetwork& Network() {
    return *Shared<PlatformServices>().social;
}

bool IsRequestId(const std::string& id) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold.
    return !id.empty() && std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void OnAppLink(const std::string& url) {
    const std::vector<std::string> ids = RequestIdsOfLink(url);
    if (ids.empty()) return;
    Shared<Preferences>().SetString(PlayerAccountManager::REQUEST_LIST_KEY,
                                    Json::Serialize(JsonArray(ids.begin(), ids.end())));
    for (const std::string& id : ids) {
        Network().Query(id, [](const SocialResult& result) { Log::Info("Invitation: {}", result.rawResult); });
    }
}

}  // namespace

std::vector<std::string> RequestIdsOfLink(const std::string& url) {
    constexpr std::string_view PARAMETER = "request_ids=";
    // Without a "?" the search starts at npos and finds nothing.
    const size_t found = url.find(PARAMETER, url.find('?'));
    if (found == std::string::npos) return {};

    const size_t start = found + PARAMETER.size();
    // "?request_ids=12%2C34&x=1" gives "12%2C34", then "12,34", then two ids. With no "&" the
    // length is huge, and substr stops at the end.
    std::vector<std::string> ids = Split(ReplaceAll(url.substr(start, url.find('&', start) - start), "%2C", ","), ',');
    std::erase_if(ids, std::not_fn(IsRequestId));
    return ids;
}

void InitSocialNetwork() {
    if (Network().IsInitialized()) return;
    Network().Initialize([] {
        if (!Network().IsInitialized()) return Log::Warn("The social network's client failed to start");
        Network().ActivateApp();
        Network().GetAppLink(OnAppLink);
    });
}

}  // namespace glintrove
