#pragma once

#include <map>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "platform/services/ad_sdk.h"

namespace glintrove {

/// How a load ended.
enum class RequestState { None, Available, NotAvailable, RequestFail };
/// How a showing goes.
enum class AdState { None, Started, Finished, Skipped, Failed };

using AdParameters = std::map<std::string, std::string>;

/// What `AdManager` needs of an advertising network.
class IAdNetwork : public Component {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Init(bool debugMode) = 0;
    virtual bool IsReady(AdsType type) const = 0;
    virtual void RequestAdWithCallback(AdsType type, const AdParameters& customParams,
                                       Callback<RequestState> callback) = 0;
    virtual void ShowAd(AdsType type, Callback<AdState> callback) = 0;
};

/// A network that the game has no contract with: it never comes up, and every load fails.
class InertAdNetwork : public IAdNetwork {
public:
    bool IsInitialized() const override { return false; }
    void Init(bool) override {}
    bool IsReady(AdsType) const override { return false; }
    void RequestAdWithCallback(AdsType, const AdParameters&, Callback<RequestState> callback) override {
        callback(RequestState::RequestFail);
    }
    void ShowAd(AdsType, Callback<AdState>) override {}
};

class DefaultAdNetwork final : public InertAdNetwork {};
class SecondaryAdNetwork final : public InertAdNetwork {};
class ReservedAdNetwork final : public InertAdNetwork {};

}  // namespace glintrove
