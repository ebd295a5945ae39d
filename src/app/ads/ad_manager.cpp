/*
 * Keeps one adapter per network and passes loads and showings on to the one selected last. An
 * adapter is a component on its own child object, and `cachedNetworks` holds it, so switching back
 * finds it with its state. Selecting a network and bringing it up are separate steps, and `IsUp`
 * checks both.
 */
#include "app/ads/ad_manager.h"

#include "app/ads/primary_ad_network.h"

namespace glintrove {
namespace {

// `None` and `Reserved` give null. `SetAdsNetwork` caches that too, and `IsUp` then stays false.
IAdNetwork* CreateAdapter(AdsNetwork network, Object& parent) {
    switch (network) {
        case AdsNetwork::Default: return &Object::Create("Default", &parent).Add<DefaultAdNetwork>();
        case AdsNetwork::Secondary: return &Object::Create("Secondary", &parent).Add<SecondaryAdNetwork>();
        case AdsNetwork::Primary: return &Object::Create("Primary", &parent).Add<PrimaryAdNetwork>();
        default: return nullptr;
    }
}

}  // namespace

void AdManager::StartAdvertising() {
    AdManager& manager = *GetInstance();
    manager.InitAdNetwork(AdsNetwork::Primary);
    manager.RequestAd(AdsType::Interstitial);
    manager.RequestAd(AdsType::RewardedVideo);
}

void AdManager::InitAdNetwork(AdsNetwork network) {
    SetAdsNetwork(network);
    if (adNetwork && !adNetwork->IsInitialized()) adNetwork->Init(debugMode);
}

void AdManager::SetAdsNetwork(AdsNetwork network) {
    if (!cachedNetworks.contains(network)) cachedNetworks[network] = CreateAdapter(network, GetObject());
    adNetwork = cachedNetworks[network];
}

void AdManager::RequestAd(AdsType type, const AdParameters& customParams, Callback<RequestState> callback) {
    if (!IsUp()) return callback(RequestState::RequestFail);
    adNetwork->RequestAdWithCallback(type, customParams, std::move(callback));
}

void AdManager::ShowAd(AdsType type, Callback<AdState> callback) {
    // `IsReady` includes `IsUp`, so `adNetwork` is set past this line.
    if (!IsReady(type)) return callback(AdState::Failed);
    adNetwork->ShowAd(type, std::move(callback));
}

}  // namespace glintrove
