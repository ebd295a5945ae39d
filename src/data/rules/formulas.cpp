/*
 * Computes chest contents, level thresholds and match rewards from constants in the code. Places
 * and classes outside their range are pulled to the nearest valid value, so they still give a
 * result. Apart from the two random chest amounts, the same input gives the same output.
 */
#include "data/rules/formulas.h"

#include <algorithm>

#include "engine/scene/random.h"
#include "engine/scene/shared.h"

namespace glintrove {
namespace {

constexpr int32_t TOP_CLASS = 7;
constexpr int32_t TOP_CHARACTER_LEVEL = 10;
constexpr int32_t TOP_SKILL_LEVEL = 20;

int32_t ClassOf(int32_t leagueClass) {
    return std::clamp(leagueClass, 1, TOP_CLASS);
}

/// The entry at a position counted from 1, or the nearest one.
int32_t Nth(int32_t position, std::initializer_list<int32_t> values) {
    // Position 0 gives the first value, and position 9 of four gives the last. The list must not
    // be empty, or the clamp's bounds would cross.
    return std::data(values)[std::clamp<int64_t>(position, 1, std::ssize(values)) - 1];
}

}  // namespace

namespace ChestUtility {

int32_t GetCoinsFromFreeTreasure(int32_t level) {
    const int32_t counted = std::clamp(level, 1, 20);
    return 200 + Shared<Random>().Range(10 * counted, 20 * counted + 1);
}

int32_t GetCoinsFromClassTreasure(int32_t leagueClass) {
    return 2000 + 200 * ClassOf(leagueClass);
}

int32_t GetGemsFromClassTreasure(int32_t leagueClass) {
    return Nth(leagueClass, {3, 4, 5, 6, 7, 8, 10});
}

int32_t GetCoinsFromRareTreasure(int32_t leagueClass) {
    return 1200 + 1000 * ClassOf(leagueClass);
}

int32_t GetCoinsFromPreciousTreasure(int32_t leagueClass) {
    return 3200 + 3000 * ClassOf(leagueClass);
}

int32_t GetCoinsFromADTreasure(DateTime time, int32_t level) {
    // Subtracting midnight leaves the time of day, so the hour runs from 0 to 23.
    const auto hour = std::chrono::hh_mm_ss(time - std::chrono::floor<std::chrono::days>(time)).hours().count();
    return hour < 9 || (hour >= 15 && hour <= 17) ? 600 + Shared<Random>().Range(10 * level, 20 * level) : 0;
}

}  // namespace ChestUtility

namespace LevelUtility {

int32_t GetCharacterLevelUpRequiredToken(int32_t towardsLv) {
    return Nth(towardsLv, {1, 2, 5, 15, 25, 50, 700, 800, 900, 1000});
}

int32_t GetCharacterLevelUpRequiredCoins(int32_t towardsLv) {
    return Nth(towardsLv, {0, 140, 280, 700, 1400, 2800, 5600, 10500, 21000, 42000});
}

// Pays for one level after another and keeps the rest in `exp`: 10 pays 1, 2 and 5, and the
// remaining 2 fall short of 15, so the level is 3.
int32_t GetCharacterLevelByExp(int32_t exp) {
    int32_t level = 0;
    // The level bound ends the loop; past it `Nth` would go on charging the last price.
    while (level < TOP_CHARACTER_LEVEL && exp >= GetCharacterLevelUpRequiredToken(level + 1))
        exp -= GetCharacterLevelUpRequiredToken(++level);
    return level;
}

int32_t GetSkillLvRequiredExp(int32_t level) {
    const int32_t counted = std::clamp(level, 0, TOP_SKILL_LEVEL);
    return counted * counted;
}

// Gives the lowest level whose square reaches `exp`: 9 is level 3, 10 is already level 4.
int32_t GetSkillLvByExp(int32_t exp) {
    int32_t level = 0;
    while (level < TOP_SKILL_LEVEL && GetSkillLvRequiredExp(level) < exp) ++level;
    return level;
}

// For 10 experience this is 16 - 9 = 7, with a progress of 1. At 0 experience the span is 0, so
// check before dividing by it.
int32_t GetSkillNextLvRequiredExp(int32_t exp) {
    const int32_t level = GetSkillLvByExp(exp);
    return GetSkillLvRequiredExp(level) - GetSkillLvRequiredExp(level - 1);
}

int32_t GetSkillCurrentProgressInLv(int32_t exp) {
    return exp - GetSkillLvRequiredExp(GetSkillLvByExp(exp) - 1);
}

}  // namespace LevelUtility

namespace RewardUtility {

int32_t GetTickets(int32_t place) {
    return Nth(place, {5, 3, 2, 1});
}

int32_t GetToken(int32_t place) {
    return Nth(place, {10, 7, 3, 1});
}

int32_t GetExpReward(int32_t place) {
    return Nth(place, {100, 70, 40, 20});
}

int32_t GetRatingScore(int32_t place, int32_t leagueClass) {
    // Fourth place loses points by class, with the division rounding down: 0 in classes 1 and 2, 5
    // in 3 and 4, 10 in 5 and 6, 15 in 7.
    return Nth(place, {30, 15, 5, -5 * ((ClassOf(leagueClass) - 1) / 2)});
}

int32_t GetCoins(int32_t place, int32_t leagueClass) {
    const int32_t c = ClassOf(leagueClass);
    // Class 1 has its own list, as the formula would pay only 400, 200, 100 and 100. Class 3 pays
    // 1200, 800, 500 and 300.
    return c == 1 ? Nth(place, {700, 400, 200, 100}) : Nth(place, {400 * c, 300 * c - 100, 200 * c - 100, 100 * c});
}

}  // namespace RewardUtility

}  // namespace glintrove
