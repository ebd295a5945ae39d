#pragma once

#include "data/rules/reward.h"

namespace glintrove {

/// One player as a match begins.
struct GameStartUserGameInfo : Record {
    int64_t userId = 0;
    std::string character;
    std::vector<std::string> skillList;
    std::vector<std::string> powerUpList;

    MemberList Members() override;
};

/// One player's result.
struct GameEndUserGameInfo : Record {
    int64_t userId = 0;
    /// From 1; -1 in a draw.
    int64_t rank = 0;
    int64_t score = 0;
    int64_t solve = 0;
    int64_t quickSolve = 0;
    int64_t combo = 0;
    int64_t fault = 0;
    double averageSolveTime = 0;

    MemberList Members() override;
};

/// One entry of a match's event log.
struct GameEventInfo : Record {
    int64_t userId = 0;
    /// The photo being played, from 1.
    int64_t round = 0;
    double roundTime = 0;
    /// "solve", "fault", "power_up_used" or "power_up_hit".
    std::string type;
    int64_t score = 0;
    std::string skillId;
    std::string powerUpId;
    /// 1 when a thrown power-up took effect, 0 when it was stopped, -1 for other events.
    int64_t powerUpHit = 0;

    MemberList Members() override;
};

/// What one player gets for a match.
struct GameEndUserReward : Record {
    int64_t userId = 0;
    int64_t channelScore = 0;
    Reward reward;
    /// A bit for each star of a solo stage.
    int64_t starCompleted = 0;
    Rewards starReward;

    MemberList Members() override;
};

}  // namespace glintrove
