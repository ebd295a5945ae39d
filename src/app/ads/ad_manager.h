#pragma once

#include "app/ads/ad_network.h"
#include "core/singleton.h"

namespace glintrove {

enum class AdsNetwork { None, Default, Reserved, Secondary, Primary };

/// The front of the advertising network in use. Without one that is up, loads and showings fail at once.
class AdManager final : public Singleton<AdManager> {
public:
    bool debugMode = false;

    /// What start-up does once the player is known: brings the primary network up and preloads both kinds of ad.
    static void StartAdvertising();

    void InitAdNetwork(AdsNetwork network);
    /// Switches to a network without bringing it up.
    void SetAdsNetwork(AdsNetwork network);

    void RequestAd(AdsType type, const AdParameters& customParams = {}, Callback<RequestState> callback = {});
    /// The callback always hears an end: `Finished`, `Skipped` or `Failed`.
    void ShowAd(AdsType type, Callback<AdState> callback);
    bool IsReady(AdsType type) const { return IsUp() && adNetwork->IsReady(type); }

private:
    bool IsUp() const { return adNetwork && adNetwork->IsInitialized(); }

    Ref<IAdNetwork> adNetwork;
    std::map<AdsNetwork, Ref<IAdNetwork>> cachedNetworks;
};

}  // namespace glintrove
