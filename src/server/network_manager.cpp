/*
 * Probes the configured addresses in turn, over and over, and publishes what the last probe found.
 * Start reads the addresses and launches DetectNetwork, whose loop hands each result to
 * SetAvailable, which updates both flags and raises the change event. With no address configured,
 * no loop runs.
 */
#include "server/network_manager.h"

#include "core/general_config.h"
#include "core/platform_services.h"
#include "server/rpc/base_request.h"
#include "server/storage/storage_manager.h"

namespace glintrove {
namespace {

constexpr int DEFAULT_INTERVAL_SECONDS = 60;
constexpr int DEFAULT_RETRY_SECONDS = 5;

std::vector<std::string> ProbeAddresses() {
    const std::string key = "APP_SERVER_BASE_URL";
    std::vector<std::string> addresses;
    // The keys run APP_SERVER_BASE_URL, APP_SERVER_BASE_URL_1, APP_SERVER_BASE_URL_2 and so on.
    // The first empty setting ends the list, so addresses after a gap are not read.
    while (true) {
        const std::string suffix = addresses.empty() ? "" : "_" + std::to_string(addresses.size());
        std::string address = GeneralConfig::GetSettingAsString(key + suffix);
        if (address.empty()) return addresses;
        addresses.push_back(std::move(address));
    }
}

Wait WaitOfSetting(const char* key, int fallback) {
    return RealSeconds(static_cast<double>(GeneralConfig::GetSettingAsLong(key, fallback)));
}

}  // namespace

void NetworkManager::Start() {
    onNetworkAvailablilityChange.Clear();
    if (auto addresses = ProbeAddresses(); !addresses.empty()) StartRoutine(DetectNetwork(std::move(addresses)));
}

Routine NetworkManager::DetectNetwork(std::vector<std::string> addresses) {
    size_t index = 0;
    while (true) {
        const auto probe = Shared<HttpClient>().Send(BaseRequest(addresses[index]));
        co_await Until([&] { return probe->isDone; });

        SetAvailable(probe->Succeeded());
        // The index stays put after a success, so the address that answered is asked again. After
        // a failure the next address follows without a wait, until the last one has failed too.
        if (isNetworkAvailable) {
            StorageManager::GetInstance()->localOnly = false;
            const char* interval = isOnWifi ? "NETWORL_CHECK_INTERVAL_WIFI" : "NETWORL_CHECK_INTERVAL";
            co_await WaitOfSetting(interval, DEFAULT_INTERVAL_SECONDS);
        } else if (++index == addresses.size()) {
            index = 0;
            co_await WaitOfSetting("NETWORL_CHECK_RETRY", DEFAULT_RETRY_SECONDS);
        }
    }
}

void NetworkManager::SetAvailable(bool isAvailable) {
    isOnWifi = isAvailable && Shared<PlatformServices>().device.isOnLocalNetwork;
    // Handlers hear changes only: the results false, true, true raise one event. isOnWifi is set
    // before, so they find it up to date.
    if (std::exchange(isNetworkAvailable, isAvailable) != isAvailable) onNetworkAvailablilityChange(isAvailable);
}

}  // namespace glintrove
