#pragma once

#include <cstdint>

#include "core/date_time_helper.h"

// The client's fixed formulas. Balances are the server's, so nothing here grants anything.

/// What a chest holds, by player level (1 to 20) or league class (1 to 7).
namespace glintrove::ChestUtility {

int32_t GetCoinsFromFreeTreasure(int32_t level);
int32_t GetCoinsFromClassTreasure(int32_t leagueClass);
int32_t GetGemsFromClassTreasure(int32_t leagueClass);
int32_t GetCoinsFromRareTreasure(int32_t leagueClass);
int32_t GetCoinsFromPreciousTreasure(int32_t leagueClass);
/// Pays only before 9:00 and from 15:00 to 17:59.
int32_t GetCoinsFromADTreasure(DateTime time, int32_t level);

}  // namespace glintrove::ChestUtility

/// Character levels run from 1 to 10, skill levels from 0 to 20.
namespace glintrove::LevelUtility {

int32_t GetCharacterLevelUpRequiredToken(int32_t towardsLv);
int32_t GetCharacterLevelUpRequiredCoins(int32_t towardsLv);
/// The highest level whose tokens, summed from level 1, the experience covers.
int32_t GetCharacterLevelByExp(int32_t exp);
int32_t GetSkillLvRequiredExp(int32_t level);
int32_t GetSkillLvByExp(int32_t exp);
/// The experience that the skill's present level spans, and how much of that is gathered.
int32_t GetSkillNextLvRequiredExp(int32_t exp);
int32_t GetSkillCurrentProgressInLv(int32_t exp);

}  // namespace glintrove::LevelUtility

/// End-of-match rewards by place (1 to 4) and league class (1 to 7).
namespace glintrove::RewardUtility {

int32_t GetTickets(int32_t place);
int32_t GetToken(int32_t place);
int32_t GetExpReward(int32_t place);
int32_t GetRatingScore(int32_t place, int32_t leagueClass);
int32_t GetCoins(int32_t place, int32_t leagueClass);

}  // namespace glintrove::RewardUtility
