/*
 * Decides whether a placement may be watched from the time of its last view and the number of
 * views on that day. Both are read once, on construction; after that `Reset` alone changes them
 * and writes them back.
 */
#include "app/ads/ad_timer.h"

#include "core/date_time_helper.h"
#include "engine/assets/preferences.h"
#include "engine/scene/shared.h"

namespace glintrove {
namespace {

int64_t DeviceTime() {
    return DateTimeHelper::GetCurrentTimeStamp(false);
}

}  // namespace

// `id` must stay declared before the two stored values, since `TimeKey` and `CountKey` use it
// here.
AdTimer::AdTimer(std::string id, int64_t duration, int32_t dailyViewCap)
    : id(std::move(id)),
      duration(duration),
      dailyViewCap(dailyViewCap),
      lastViewTime(std::strtoll(Shared<Preferences>().GetString(TimeKey(), "0").c_str(), nullptr, 10)),
      viewCount(Shared<Preferences>().GetInt(CountKey())) {}

bool AdTimer::IsReady() const {
    if (dailyViewCap > 0 && ViewsToday() >= dailyViewCap) return false;
    // Strictly later: with a duration of 60 and a view at 1000, it is ready from 1061.
    return lastViewTime == 0 || DeviceTime() - duration > lastViewTime;
}

int64_t AdTimer::WaitingTime() const {
    return std::max<int64_t>(0, lastViewTime - (DeviceTime() - duration));
}

void AdTimer::Reset() {
    // Must come before `lastViewTime` changes, or an old day's views would count as today's.
    viewCount = ViewsToday() + 1;
    lastViewTime = DeviceTime();
    Shared<Preferences>().SetString(TimeKey(), std::to_string(lastViewTime));
    Shared<Preferences>().SetInt(CountKey(), viewCount);
    onTimeReset();
}

int32_t AdTimer::ViewsToday() const {
    const bool isNewDay = DateTimeHelper::GetCurrentTimeStamp() / SECONDS_PER_DAY > lastViewTime / SECONDS_PER_DAY;
    return isNewDay ? 0 : viewCount;
}

}  // namespace glintrove
