/*
 * Acts out an ad's life: Load marks it ready, Show spends the mark and starts a video, and Tell
 * queues each signal for Poll.
 */
#include "platform/services/ad_sdk.h"

namespace glintrove {

void HouseAdSdk::Load(AdsType type, const std::string& unitId) {
    if (type == AdsType::Banner) return Tell(type, Signal::FailedToLoad, "No banner for " + unitId);
    loaded.insert(type);
    Tell(type, Signal::Loaded);
}

void HouseAdSdk::Show(AdsType type) {
    if (loaded.erase(type) == 0) return;
    const bool isRewarded = type == AdsType::RewardedVideo;
    Tell(type, Signal::Opened);
    if (isRewarded) Tell(type, Signal::Started);
    // The callback holds this, so the object must outlive the video.
    play([this, type, isRewarded](bool wasWatched) {
        if (isRewarded && wasWatched) Tell(type, Signal::Rewarded);
        Tell(type, Signal::Closed);
    });
}

void HouseAdSdk::Tell(AdsType type, Signal signal, const std::string& message) {
    // Captures a copy of the message, which may be a temporary.
    completions.Post([=, this] { listener(type, signal, message); });
}

}  // namespace glintrove
