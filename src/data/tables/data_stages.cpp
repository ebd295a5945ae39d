/*
 * Binds the stage and star records to their JSON names, finds a stage by id and converts between
 * map ids and map numbers.
 */
#include "data/tables/data_stages.h"

#include <algorithm>

#include "core/json/object_extensions.h"
#include "data/stored_items.h"

namespace glintrove {

namespace {

constexpr std::string_view MAP_PREFIX = "map_";

}  // namespace

MemberList DataStage::Members() {
    return {{"id", id},
            {"asset_key", assetKey},
            {"name", name},
            {"type", type},
            {"map", map},
            {"level", level},
            {"order", order},
            {"time_limit", timeLimit},
            {"prerequisite", prerequisite},
            {"reward", reward}};
}

MemberList DataStages::Members() {
    return {{"items", items}};
}

MemberList DataStageStar::Members() {
    return {{"stage_id", stageId},
            {"star", star},
            {"description", description},
            {"prerequisite", prerequisite},
            {"reward", reward}};
}

MemberList DataStageStars::Members() {
    return {{"items", items}};
}

// The prefix is cut off by length and not compared: "map_12" loses four characters and gives 12,
// while "map_0" is raised to 1. The `min` keeps an id shorter than the prefix from being cut past
// its end, which is undefined for a string view.
int32_t DataStage::MapIdToIdx(std::string_view mapId) {
    mapId.remove_prefix(std::min(mapId.size(), MAP_PREFIX.size()));
    return std::max(ObjectExtensions::ToInt(std::string(mapId)), 1);
}

std::string DataStage::ParseMapId(int32_t number) {
    return std::string(MAP_PREFIX) + std::to_string(number);
}

std::shared_ptr<const DataStage> DataStages::Find(std::string_view id) {
    return FindStored<DataStages>(StoreKey::STAGE, &DataStage::id, id);
}

}  // namespace glintrove
