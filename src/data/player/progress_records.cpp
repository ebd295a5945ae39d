/*
 * Pairs the progress records with their JSON keys and finds out whether a finished achievement or
 * mission still has its reward to claim. The collections put their entries under the key "items".
 */
#include "data/player/progress_records.h"

namespace glintrove {

MemberList UserAchievement::Members() {
    return {{"achievement_id", achievementId},
            {"group", group},
            {"tier", tier},
            {"name", name},
            {"description", description},
            {"step", step},
            {"progress", progress},
            {"unlocked", unlocked},
            {"reward", reward},
            {"claimed", claimed}};
}

// Completion is worked out from `progress` and `step`; `unlocked` plays no part. An empty list
// gives false.
bool UserAchievements::HasUnclaimed() const {
    return std::ranges::any_of(items,
                               [](const UserAchievement& item) { return item.IsCompleted() && item.claimed == 0; });
}

MemberList UserAchievements::Members() {
    return {{"items", items}};
}

MemberList UserMission::Members() {
    return {{"mission_id", missionId},    {"group", group},   {"name", name},
            {"description", description}, {"step", step},     {"progress", progress},
            {"completed", completed},     {"reward", reward}, {"claimed", claimed}};
}

// Unlike achievements, missions carry a `completed` flag of their own, and this trusts it without
// comparing `progress` with `step`: a mission at 3 of 3 whose flag is still 0 does not count.
bool UserMissons::HasUnclaimed() const {
    return std::ranges::any_of(items, [](const UserMission& item) { return item.completed == 1 && item.claimed == 0; });
}

MemberList UserMissons::Members() {
    return {{"items", items}};
}

MemberList UserLevelHistoryEntry::Members() {
    return {{"level", level}, {"create_ts", createTs}};
}

MemberList UserLevelHistory::Members() {
    return {{"items", items}};
}

MemberList UserGameStat::Members() {
    return {{"score", score},   {"max_score", maxScore},
            {"solve", solve},   {"quick_solve", quickSolve},
            {"fault", fault},   {"average_solve_time", averageSolveTime},
            {"winner", winner}, {"today_lose", todayLose}};
}

}  // namespace glintrove
