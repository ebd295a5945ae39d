#pragma once

#include <array>
#include <memory>

#include "data/tables/data_stages.h"

namespace glintrove {

constexpr int STARS_PER_STAGE = 3;
constexpr int NORMAL_LEVEL = 1;
constexpr int EXTRA_LEVEL = 2;

using StageList = std::vector<std::shared_ptr<const DataStage>>;

/// The stored stages of one map and level, in order.
StageList StagesOf(int map, int level);
/// At least 1.
int MapCount();
bool HasUnlockedStage(int map, int level);
/// A stage's goals in the order they are earned.
std::vector<DataStageStar> GoalsOf(const DataStage& stage);

/// The stars that a mask lights: its binary digits from the highest set one on.
std::array<bool, STARS_PER_STAGE> LitStars(int32_t mask);
/// The player's stars on a stage; 0 for one never played.
int32_t StarMaskOf(const DataStage& stage);

}  // namespace glintrove
