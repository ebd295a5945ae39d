/*
 * Holds the player's achievements, daily missions, level history and match statistics as records
 * that list their JSON members. The collections wrap their entries in `items`, and those of
 * achievements and missions can also tell whether a reward is waiting.
 */
#pragma once

#include "data/rules/reward.h"

namespace glintrove {

struct UserAchievement : Record {
    std::string achievementId;
    std::string group;
    int64_t tier = 0;
    std::string name;
    std::string description;
    /// The count that the current tier asks for.
    int64_t step = 0;
    int64_t progress = 0;
    int64_t unlocked = 0;
    Reward reward;
    // 0 while the reward has not been claimed.
    int64_t claimed = 0;

    // Holds only when the two are equal, so both must refer to the same tier.
    bool IsCompleted() const { return progress == step; }

    MemberList Members() override;
};

struct UserAchievements : Record {
    std::vector<UserAchievement> items;

    // True if an item is completed and its `claimed` is 0.
    bool HasUnclaimed() const;

    MemberList Members() override;
};

/// A daily mission.
struct UserMission : Record {
    std::string missionId;
    std::string group;
    std::string name;
    std::string description;
    /// The count that it asks for.
    int64_t step = 0;
    int64_t progress = 0;
    // 1 marks the mission as done for `HasUnclaimed`.
    int64_t completed = 0;
    Reward reward;
    int64_t claimed = 0;

    MemberList Members() override;
};

struct UserMissons : Record {
    std::vector<UserMission> items;

    // True if a mission has `completed` at 1 and `claimed` at 0.
    bool HasUnclaimed() const;

    MemberList Members() override;
};

/// When the player reached a level.
struct UserLevelHistoryEntry : Record {
    int64_t level = 0;
    double createTs = 0;

    MemberList Members() override;
};

struct UserLevelHistory : Record {
    std::vector<UserLevelHistoryEntry> items;

    MemberList Members() override;
};

/// One player's match statistics.
struct UserGameStat : Record {
    int64_t score = 0;
    int64_t maxScore = 0;
    int64_t solve = 0;
    int64_t quickSolve = 0;
    int64_t fault = 0;
    double averageSolveTime = 0;
    int64_t winner = 0;
    int64_t todayLose = 0;

    MemberList Members() override;
};

}  // namespace glintrove
