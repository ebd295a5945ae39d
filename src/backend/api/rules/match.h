#pragma once

#include "backend/api/rules/chests.h"

namespace glintrove::backend {

/// The character skill that may grant a free continue. The game rolls for it.
inline constexpr const char* FREE_CONTINUE_SKILL = "CharSkillA04";

/// How one player did, as the master reports it.
struct MatchResult {
    static constexpr int64_t DRAW = -1;

    /// 1 for the winner; 0 for a player who is missing from the report, and has lost.
    int64_t rank = 0;
    int64_t score = 0, finds = 0, quickFinds = 0, combo = 0, faults = 0;
    double averageFindTime = 0;
};

/// A player's place in a ranking; rank 0 when they have none.
struct Standing {
    int64_t rank = 0;
    int64_t value = 0;
};

/// One human player of a match: what they brought, how they did and what they were paid.
struct Seat {
    int64_t accountId = 0;
    std::string characterId;
    std::vector<std::string> powerUps;

    MatchResult result;
    Reward reward;
    int64_t stars = 0;
    std::vector<Reward> starRewards;
    std::vector<std::string> activatedSkills;
    Standing weeklyBefore, weeklyAfter;
    bool isRewardDoubled = false;
};

struct Match {
    int64_t id = 0;
    /// Empty in a versus match.
    std::string stageId;
    std::vector<Seat> seats;
    /// Where a match of several players was played: its master's report settles it. Empty for one player alone.
    std::string roomId;
    bool hasEnded = false;

    bool IsSolo() const { return !stageId.empty(); }
};

/// Checks what a player brings, and takes the stamina and the power-ups: from their stock, or else at their price.
void EnterMatch(Player& player, const Seat& seat);

/// Both pay the player by `seat.result`, and note in the seat what they paid.
void SettleVersus(Player& player, Seat& seat, Dice& dice);
void SettleStage(Player& player, Seat& seat, const StageRow& stage, bool isCleared, double remainTime);

bool HasCharacterSkill(const Tables& tables, const Seat& seat, std::string_view skillId);

/// The game's form of a number of stars: 0, 1, 3 or 7.
inline int64_t StarMask(int64_t stars) {
    return (int64_t{1} << stars) - 1;
}

/// The stored form.
std::string WriteMatch(const Match& match);
Match ReadMatch(const std::string& text);

}  // namespace glintrove::backend
