/*
 * Turns activity times and game statistics into display text, with the words taken from the text
 * tables.
 */
#include "screens/friends/profile_texts.h"

#include <fmt/format.h>

#include <cmath>

#include "core/date_time_helper.h"
#include "core/string_extensions.h"
#include "data/player/progress_records.h"
#include "data/tables/data_texts.h"

namespace glintrove {
namespace {

std::string Ago(int64_t count, const char* oneKey, const char* manyKey) {
    return fmt::format("{} {}", count, DataTexts::GetTextForKey(count == 1 ? oneKey : manyKey));
}

/// Without trailing zeros.
std::string TwoDecimals(double value) {
    // Rounds to hundredths by scaling: 66.6667 becomes 6667 and then 66.67.
    return fmt::format("{}", std::nearbyint(value * 100) / 100);
}

}  // namespace

// Each unit ends where the next begins, and the division drops the remainder: 7199 seconds give 1
// hour, 7200 give 2. Anything under a minute, negative values included, reads as less than 1
// minute.
std::string LastActiveText(int64_t secondsAgo) {
    if (secondsAgo < SECONDS_PER_MINUTE) return "< " + Ago(1, "min_ago", "min_ago");
    if (secondsAgo < SECONDS_PER_HOUR) return Ago(secondsAgo / SECONDS_PER_MINUTE, "min_ago", "min_ago");
    if (secondsAgo < SECONDS_PER_DAY) return Ago(secondsAgo / SECONDS_PER_HOUR, "hour_ago", "hours_ago");
    return Ago(secondsAgo / SECONDS_PER_DAY, "day_ago", "days_ago");
}

std::string StatLabelsText() {
    std::vector<std::string> lines;
    // The order is tied to the format string in StatValuesText; a new key needs its value at the
    // same position there.
    for (const char* key : {"stats_quick_answer", "stats_correct_answer", "stats_wrong_answer",
                            "stats_correct_answer_ratio", "stats_average_answer_time", "stats_win_count"}) {
        lines.push_back(DataTexts::GetTextForKey(key));
    }
    return Join(lines, "\n");
}

std::string StatValuesText(const UserGameStat& stat) {
    const double taps = static_cast<double>(stat.solve) + static_cast<double>(stat.fault);
    // Without taps the ratio is 0 instead of a division by zero. With 2 solved and 1 fault it is
    // 66.67.
    const double percent = taps > 0 ? 100 * static_cast<double>(stat.solve) / taps : 0;
    return fmt::format("{}\n{}\n{}\n{}%\n{}s\n{}", stat.quickSolve, stat.solve, stat.fault, TwoDecimals(percent),
                       TwoDecimals(stat.averageSolveTime), stat.winner);
}

}  // namespace glintrove
