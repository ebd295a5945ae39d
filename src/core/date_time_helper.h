#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace glintrove {

constexpr int64_t SECONDS_PER_MINUTE = 60;
constexpr int64_t SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
constexpr int64_t SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;
constexpr int64_t SECONDS_PER_WEEK = 7 * SECONDS_PER_DAY;

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Unix time, and the texts of dates and timers. A date format has the fields yyyy, MM, dd, HH, mm and ss; its other
/// characters stand for themselves.
namespace DateTimeHelper {

constexpr std::string_view LONG_FORMAT = "yyyy-MM-dd HH:mm:ss";
constexpr DateTime EARLIEST_DATE = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

DateTime ConvertFromUnixTimestamp(int64_t seconds);
/// Rounds to the nearest second, halves to the even one.
int64_t ConvertToUnixTimestamp(DateTime date);

/// The device's clock.
DateTime UtcNow();
/// The device's clock, by default corrected by its known difference from the server's.
int64_t GetCurrentTimeStamp(bool relativeToServer = true);
/// Makes the server's clock read `serverTimeStamp` now.
void SetLocalServerTimeDiff(int64_t serverTimeStamp);
/// The device's clock minus the server's, in seconds; 0 until it is set.
int64_t GetLocalServerTimeDiff();

/// `EARLIEST_DATE` unless the text has exactly that format.
DateTime ToDateTime(std::string_view text, std::string_view format = LONG_FORMAT);
std::string GetDateTimeStringWithFormat(int64_t seconds, std::string_view format = LONG_FORMAT);
std::string GetLocalDateTimeStringWithFormat(std::string_view format = LONG_FORMAT);
std::string GetLocalTimeString();
std::string GetShortDateString(DateTime date);
std::string GetLongDateTimeString(DateTime date);
std::string GetNumericDateTimeString(DateTime date);

/// "45s", "1m01s", "1h00m", "1d00h".
std::string GetFriendlyTimeDisplayForSeconds(int64_t seconds);
/// "00:60", "01:01", "167:59:59", "7d 00h".
std::string GetColonTimeDisplayForSeconds(int64_t seconds);

}  // namespace DateTimeHelper
}  // namespace glintrove
