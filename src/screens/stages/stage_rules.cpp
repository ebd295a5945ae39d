/*
 * Answers questions about stages, goals and stars from the stored tables and the player's records.
 * Each call reads the store afresh and keeps nothing, so results follow the data but are worth
 * holding on to in a loop.
 */
#include "screens/stages/stage_rules.h"

#include <algorithm>
#include <bit>
#include <set>

#include "data/player/user_collections.h"
#include "data/stored_items.h"

namespace glintrove {

StageList StagesOf(int map, int level) {
    const auto table = StoredOrEmpty<DataStages>(StoreKey::STAGE);
    StageList stages = ShareItems(table, table->items);
    const std::string mapId = DataStage::ParseMapId(map);
    std::erase_if(stages, [&](const auto& stage) { return stage->map != mapId || stage->level != level; });
    // Stable, so stages with equal order stay as they are in the table.
    std::ranges::stable_sort(stages, {}, &DataStage::order);
    return stages;
}

int MapCount() {
    const auto table = StoredOrEmpty<DataStages>(StoreKey::STAGE);
    // The views point into the table's strings, so `table` has to outlive the set.
    std::set<std::string_view> maps;
    for (const DataStage& stage : table->items) maps.insert(stage.map);
    return std::max(static_cast<int>(maps.size()), 1);
}

bool HasUnlockedStage(int map, int level) {
    // False for a map without stages too.
    return std::ranges::any_of(StagesOf(map, level), &DataStage::IsUnLocked);
}

std::vector<DataStageStar> GoalsOf(const DataStage& stage) {
    const auto table = StoredOrEmpty<DataStageStars>(StoreKey::STAGE_STAR);
    std::vector<DataStageStar> goals;
    std::ranges::copy_if(table->items, std::back_inserter(goals),
                         [&](const DataStageStar& goal) { return goal.stageId == stage.id; });
    // Highest `star` value first; equal ones keep their table order.
    std::ranges::stable_sort(goals, std::greater(), &DataStageStar::star);
    return goals;
}

std::array<bool, STARS_PER_STAGE> LitStars(int32_t mask) {
    const auto bits = static_cast<uint32_t>(mask);
    const int digits = static_cast<int>(std::bit_width(bits));
    std::array<bool, STARS_PER_STAGE> lit{};
    // Reads from the highest set digit down. Mask 6 is 110, three digits, which gives lit, lit,
    // dark; mask 1 has one digit and lights just the first star. Mask 0 has no digits, so the loop
    // never runs.
    for (int position = 0; position < std::min(digits, STARS_PER_STAGE); ++position)
        lit[position] = (bits >> (digits - 1 - position) & 1) != 0;
    return lit;
}

int32_t StarMaskOf(const DataStage& stage) {
    const auto played = UserStages::Find(stage.id);
    return played ? played->star : 0;
}

}  // namespace glintrove
