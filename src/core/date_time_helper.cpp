/*
 * Converts between Unix seconds, UTC moments and texts. Writing and parsing both step through a
 * format with LeadingField and meet in the same six numbers, which Split and Join exchange for a
 * moment. The server's clock exists only as one shared difference, which SetLocalServerTimeDiff
 * stores and GetCurrentTimeStamp subtracts; until it is set, both clocks read the same.
 */
#include "core/date_time_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace glintrove::DateTimeHelper {
namespace {

namespace chrono = std::chrono;

struct ServerClock {
    /// Device time minus server time, in seconds.
    int64_t localServerTimeDiff = 0;
};

constexpr std::array<std::string_view, 6> FIELDS = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
/// A number for each of `FIELDS`.
using DateFields = std::array<int, FIELDS.size()>;

/// The position in `FIELDS` of the field that `format` starts with; their count when there is none.
size_t LeadingField(std::string_view format) {
    // Matching respects case, so MM is the month and mm the minute.
    const auto found = std::ranges::find_if(FIELDS, [&](std::string_view field) { return format.starts_with(field); });
    return static_cast<size_t>(found - FIELDS.begin());
}

DateFields Split(DateTime date) {
    // Floor rounds towards the past where a cast would round towards zero, so the time of day is
    // not negative before 1970: one second before the epoch gives 1969-12-31 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(date);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss time(date - midnight);
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DateTime Join(const DateFields& fields) {
    // Days and times out of range are not refused here: February 30 of 2023 lands on March 2, by
    // which ToDateTime notices them.
    const auto [year, month, day, hour, minute, second] = fields;
    return chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

std::string Write(DateTime date, std::string_view format) {
    const DateFields fields = Split(date);
    std::string text;
    while (!format.empty()) {
        const size_t field = LeadingField(format);
        const size_t length = field < FIELDS.size() ? FIELDS[field].size() : 1;
        text += field < FIELDS.size() ? fmt::format("{:0{}}", fields[field], length) : std::string(1, format[0]);
        format.remove_prefix(length);
    }
    return text;
}

}  // namespace

DateTime ConvertFromUnixTimestamp(int64_t seconds) {
    return DateTime(chrono::seconds(seconds));
}

int64_t ConvertToUnixTimestamp(DateTime date) {
    return chrono::round<chrono::seconds>(date.time_since_epoch()).count();
}

DateTime UtcNow() {
    return DateTime(chrono::floor<chrono::milliseconds>(chrono::duration<double>(Time::UnixNow())));
}

int64_t GetCurrentTimeStamp(bool relativeToServer) {
    return ConvertToUnixTimestamp(UtcNow()) - (relativeToServer ? Shared<ServerClock>().localServerTimeDiff : 0);
}

void SetLocalServerTimeDiff(int64_t serverTimeStamp) {
    // Asks for the uncorrected clock, as a corrected one would carry the previous difference into
    // the new. With the device at 1000 and the server at 970 it stores 30, so at device time 1010
    // the server's clock reads 980.
    Shared<ServerClock>().localServerTimeDiff = GetCurrentTimeStamp(false) - serverTimeStamp;
}

int64_t GetLocalServerTimeDiff() {
    return Shared<ServerClock>().localServerTimeDiff;
}

DateTime ToDateTime(std::string_view text, std::string_view format) {
    // Equal lengths keep every later index and substr in range, since one position serves both
    // texts.
    if (text.size() != format.size()) return EARLIEST_DATE;
    // Fields that the format leaves out keep these values, so HH:mm yields a time on the first day
    // of year 1.
    DateFields fields = Split(EARLIEST_DATE);
    for (size_t at = 0; at < format.size();) {
        const size_t field = LeadingField(format.substr(at));
        if (field == FIELDS.size()) {
            if (text[at] != format[at]) return EARLIEST_DATE;
            ++at;
            continue;
        }
        const std::string digits(text.substr(at, FIELDS[field].size()));
        // std::stoi would accept a sign or leading blanks, so they are ruled out first; four
        // digits at most cannot overflow.
        if (digits.find_first_not_of("0123456789") != std::string::npos) return EARLIEST_DATE;
        fields[field] = std::stoi(digits);
        at += digits.size();
    }
    // A number beyond its field's range carries over, and so does not come back the same.
    const DateTime date = Join(fields);
    // Year 0000 survives the round trip, and max then raises it to the earliest date.
    return Split(date) == fields ? std::max(date, EARLIEST_DATE) : EARLIEST_DATE;
}

std::string GetDateTimeStringWithFormat(int64_t seconds, std::string_view format) {
    return Write(ConvertFromUnixTimestamp(seconds), format);
}

std::string GetLocalDateTimeStringWithFormat(std::string_view format) {
    const std::time_t now = GetCurrentTimeStamp(false);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset and writing the sum as UTC shows local wall time: 10:00 UTC in a
    // zone 7200 seconds east comes out as 12:00.
    return GetDateTimeStringWithFormat(now + local.tm_gmtoff, format);
}

std::string GetLocalTimeString() {
    return GetLocalDateTimeStringWithFormat("HH:mm");
}
std::string GetShortDateString(DateTime date) {
    return Write(date, "yyyyMMdd");
}
std::string GetLongDateTimeString(DateTime date) {
    return Write(date, LONG_FORMAT);
}
std::string GetNumericDateTimeString(DateTime date) {
    return Write(date, "yyyyMMddHHmmss");
}

std::string GetFriendlyTimeDisplayForSeconds(int64_t seconds) {
    // Exactly 60 stays in seconds. Longer times show two units and cut off the rest, so 3661 gives
    // 1h01m.
    if (seconds <= SECONDS_PER_MINUTE) return fmt::format("{}s", seconds);
    if (seconds < SECONDS_PER_HOUR) {
        return fmt::format("{}m{:02}s", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    }
    if (seconds < SECONDS_PER_DAY) {
        return fmt::format("{}h{:02}m", seconds / SECONDS_PER_HOUR, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
    }
    return fmt::format("{}d{:02}h", seconds / SECONDS_PER_DAY, seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR);
}

std::string GetColonTimeDisplayForSeconds(int64_t seconds) {
    if (seconds <= SECONDS_PER_MINUTE) return fmt::format("00:{:02}", seconds);
    if (seconds >= SECONDS_PER_WEEK) {
        return fmt::format("{}d {:02}h", seconds / SECONDS_PER_DAY, seconds % SECONDS_PER_DAY / SECONDS_PER_HOUR);
    }
    // Hours run on past 24 until a week is full: 90061 gives 01:01 here and 25:01:01 in the end.
    std::string minutesAndSeconds =
        fmt::format("{:02}:{:02}", seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    if (seconds < SECONDS_PER_HOUR) return minutesAndSeconds;
    return fmt::format("{:02}:{}", seconds / SECONDS_PER_HOUR, minutesAndSeconds);
}

}  // namespace glintrove::DateTimeHelper
