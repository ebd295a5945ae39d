#pragma once

#include "app/ads/ad_network.h"

namespace glintrove {

/// Drives `Shared<AdSdk>()`, which is the house video unless another has been provided, and loads the next ad as soon
/// as one has closed.
class PrimaryAdNetwork final : public IAdNetwork {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Init(bool debugMode) override;
    bool IsReady(AdsType type) const override;
    /// Each type has one waiting requester: a second request takes the place of the first.
    void RequestAdWithCallback(AdsType type, const AdParameters& customParams,
                               Callback<RequestState> callback) override;
    void ShowAd(AdsType type, Callback<AdState> callback) override;

private:
    void Load(AdsType type) const;
    void OnSignal(AdsType type, AdSdk::Signal signal, const std::string& message);

    std::map<AdsType, Callback<RequestState>> requestCallbacks;
    Callback<AdState> stateCallback;
    bool isInitialized = false;
    bool usesTestUnits = false;
    bool rewardVideoFinish = false;
};

}  // namespace glintrove
