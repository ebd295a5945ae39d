#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/services/completion_queue.h"

namespace glintrove {

enum class AdsType { Banner, Interstitial, RewardedVideo };

/// An advertising network. It holds one ad of each type, and tells of them in a later `Poll`.
class AdSdk {
public:
    enum class Signal { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };

    /// The message comes with `FailedToLoad`.
    using Listener = std::function<void(AdsType, Signal, const std::string& message)>;

    virtual ~AdSdk() = default;
    virtual void Initialize(const std::string& appId, Listener listener) = 0;
    virtual void Load(AdsType type, const std::string& unitId) = 0;
    virtual bool IsLoaded(AdsType type) const = 0;
    /// Uses the loaded ad up.
    virtual void Show(AdsType type) = 0;
    virtual void Poll() = 0;
};

/// The desktop's stand-in: it contacts nobody and has the game play a short video of its own. It has no banners.
class HouseAdSdk : public AdSdk {
public:
    using Player = std::function<void(std::function<void(bool wasWatched)> onEnd)>;

    explicit HouseAdSdk(Player player) : play(std::move(player)) {}

    void Initialize(const std::string& /*appId*/, Listener newListener) override { listener = std::move(newListener); }
    void Load(AdsType type, const std::string& unitId) override;
    bool IsLoaded(AdsType type) const override { return loaded.contains(type); }
    void Show(AdsType type) override;
    void Poll() override { completions.Deliver(); }

private:
    void Tell(AdsType type, Signal signal, const std::string& message = {});

    Player play;
    Listener listener;
    std::set<AdsType> loaded;
    CompletionQueue completions;
};

}  // namespace glintrove
