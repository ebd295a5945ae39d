#pragma once

#include <cstdint>

namespace glintrove::backend {

inline constexpr int64_t DAY_SECONDS = 24 * 60 * 60;
inline constexpr int64_t WEEK_DAYS = 7;

/// The game's day begins at midnight UTC+8, which is 16:00 UTC.
inline constexpr int64_t GAME_DAY_OFFSET = 8 * 60 * 60;
/// Day 0 of Unix time was a Thursday, and the game's week begins on Monday.
inline constexpr int64_t GAME_WEEK_OFFSET_DAYS = 3;

/// The day by which the game counts watched videos.
inline int64_t UtcDay(double time) {
    return static_cast<int64_t>(time) / DAY_SECONDS;
}

/// The day of missions and daily limits.
inline int64_t GameDay(double time) {
    return UtcDay(time + GAME_DAY_OFFSET);
}

/// The week of the weekly ranking.
inline int64_t GameWeek(double time) {
    return (GameDay(time) + GAME_WEEK_OFFSET_DAYS) / WEEK_DAYS;
}

inline int64_t EndOfGameWeek(int64_t week) {
    return ((week + 1) * WEEK_DAYS - GAME_WEEK_OFFSET_DAYS) * DAY_SECONDS - GAME_DAY_OFFSET;
}

}  // namespace glintrove::backend
