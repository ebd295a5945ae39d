#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/callback.h"

namespace glintrove {

struct UserGameRanks;
struct UserGameRankWeeklys;

/// One line of a ranking as it is shown.
struct RankingLine {
    /// From 1; 0 for a player who is not ranked.
    int rank = 0;
    int64_t userId = 0;
    float progress = 0;
    /// These two stand in while the player's profile is not stored.
    std::string name = {};
    std::string characterId = {};
};

using RankingLines = std::vector<std::shared_ptr<const RankingLine>>;

/// Highest first. Equal points share a rank, and the next rank is skipped: 1, 1, 3.
RankingLines WeeklyLines(const UserGameRankWeeklys& ranking);
/// Best first, numbered straight through. For "average_solve_time" the least is best.
RankingLines WorldLines(const UserGameRanks& ranking, std::string_view type);

/// "00:60", "01:01", "01:00:00", and from a day on the number of days.
std::string WeeklyTimeText(int64_t secondsLeft);

/// Asks in one call for the profiles that are not stored. `onDone` runs at once when there are none, and otherwise with
/// the answer, good or bad.
void FetchProfiles(const RankingLines& lines, const Callback<>& onDone);

}  // namespace glintrove
