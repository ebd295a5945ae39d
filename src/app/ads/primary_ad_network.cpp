/*
 * Translates between the network interface and the signals of the ad SDK. A request starts a load
 * and leaves its callback under the ad's type; `OnSignal` later takes it out and answers it. A
 * showing leaves its callback in `stateCallback`, which all types share, so it serves one showing
 * at a time.
 */
#include "app/ads/primary_ad_network.h"

#include "app/ads/house_video.h"
#include "core/general_config.h"
#include "engine/scene/shared.h"
#include "platform/log.h"
#include "server/network_manager.h"

namespace glintrove {
namespace {

constexpr const char* APP_ID = "glintrove";
/// By `AdsType`.
constexpr std::array UNIT_NAMES = {"banner", "interstitial", "rewarded_video"};

// `at` throws for a type that has no name in the table, so a new `AdsType` needs an entry at its
// own position.
const char* UnitName(AdsType type) {
    return UNIT_NAMES.at(static_cast<size_t>(type));
}

}  // namespace

void PrimaryAdNetwork::Init(bool debugMode) {
    // A second call ends here, so the SDK is initialized once and `usesTestUnits` keeps its first
    // value.
    if (std::exchange(isInitialized, true)) return;
    usesTestUnits = debugMode || GeneralConfig::IsDebug();
    // An SDK that was provided earlier is kept. This has to stand before the first use of
    // `Shared<AdSdk>()` below.
    if (!FindShared<AdSdk>()) Provide<AdSdk>(std::make_shared<HouseAdSdk>(HouseVideo::Play));
    Shared<AdSdk>().Initialize(APP_ID,
                               Callback<AdsType, AdSdk::Signal, const std::string&>(this, &PrimaryAdNetwork::OnSignal));
}

bool PrimaryAdNetwork::IsReady(AdsType type) const {
    // Without a connection no ad loads, and no view could be confirmed.
    if (!NetworkManager::GetInstance()->IsNetworkAvailable()) return false;
    return type == AdsType::Banner || Shared<AdSdk>().IsLoaded(type);
}

void PrimaryAdNetwork::RequestAdWithCallback(AdsType type, const AdParameters& /*customParams*/,
                                             Callback<RequestState> callback) {
    Load(type);
    requestCallbacks[type] = std::move(callback);
}

void PrimaryAdNetwork::ShowAd(AdsType type, Callback<AdState> callback) {
    if (!Shared<AdSdk>().IsLoaded(type)) return callback(AdState::Failed);
    stateCallback = std::move(callback);
    Shared<AdSdk>().Show(type);
}

void PrimaryAdNetwork::Load(AdsType type) const {
    // An interstitial is `glintrove/interstitial`, or `test/interstitial` with test units.
    Shared<AdSdk>().Load(type, fmt::format("{}/{}", usesTestUnits ? "test" : APP_ID, UnitName(type)));
}

void PrimaryAdNetwork::OnSignal(AdsType type, AdSdk::Signal signal, const std::string& message) {
    using Signal = AdSdk::Signal;
    const bool isRewarded = type == AdsType::RewardedVideo;
    switch (signal) {
        case Signal::Loaded: return std::exchange(requestCallbacks[type], {})(RequestState::Available);
        case Signal::FailedToLoad:
            Log::Warn("The {} did not load: {}", UnitName(type), message);
            return std::exchange(requestCallbacks[type], {})(RequestState::RequestFail);
        case Signal::Opened:
            if (type == AdsType::Interstitial) stateCallback(AdState::Started);
            return;
        case Signal::Started: return stateCallback(AdState::Started);
        // Only noted here: the showing ends with `Closed`, which turns the note into `Finished`.
        case Signal::Rewarded: rewardVideoFinish = true; return;
        case Signal::Closed: {
            if (type == AdsType::Banner) return;
            // Reading the flag also clears it, so one reward cannot count for the next video. A
            // rewarded video closed without a reward is `Skipped`, an interstitial `Finished`.
            const bool isFinished = !isRewarded || std::exchange(rewardVideoFinish, false);
            Load(type);
            // Taken out before it is called, so a callback that shows another ad does not lose its
            // new one.
            return std::exchange(stateCallback, {})(isFinished ? AdState::Finished : AdState::Skipped);
        }
        case Signal::LeftApplication: return Log::Info("The player followed the {}", UnitName(type));
    }
}

}  // namespace glintrove
