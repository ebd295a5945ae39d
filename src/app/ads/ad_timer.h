#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/callback.h"

namespace glintrove {

/// How often one placement may be watched: so many times a UTC day, with a wait after each. Kept in the preferences.
class AdTimer {
public:
    /// A cap of 0 or less is none.
    AdTimer(std::string id, int64_t duration, int32_t dailyViewCap);

    /// Raised after every counted view.
    Event<> onTimeReset;

    bool IsReady() const;
    /// Seconds until the wait after the last view is over.
    int64_t WaitingTime() const;
    /// Counts a view.
    void Reset();

private:
    int32_t ViewsToday() const;
    std::string TimeKey() const { return "ad_" + id + "_ts"; }
    std::string CountKey() const { return "ad_" + id + "_view_count"; }

    std::string id;
    int64_t duration;
    int32_t dailyViewCap;
    /// 0 when it has never been watched.
    int64_t lastViewTime;
    /// On the day of `lastViewTime`.
    int32_t viewCount;
};

}  // namespace glintrove
