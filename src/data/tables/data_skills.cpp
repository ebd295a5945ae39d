/*
 * Binds the skill and skill-level records to their JSON names and finds single skills in the
 * stored skill table. Both lookups read the record under `StoreKey::SKILL`.
 */
#include "data/tables/data_skills.h"

#include "data/stored_items.h"

namespace glintrove {

MemberList DataSkill::Members() {
    return {{"id", id},
            {"asset_key", assetKey},
            {"name", name},
            {"description", description},
            {"rarity", rarity},
            {"effect", effect},
            {"shard_item_id", shardItemId}};
}

MemberList DataSkillLevel::Members() {
    return {{"rarity", rarity}, {"level", level}, {"upgrade_requirement", upgradeRequirement}};
}

MemberList DataSkillLevels::Members() {
    return {{"items", items}};
}

MemberList DataSkills::Members() {
    return {{"items", items}};
}

std::shared_ptr<const DataSkill> DataSkills::GetItemWithID(const std::string& id) {
    return LookUpStored<DataSkills>(StoreKey::SKILL, id);
}

// Goes the opposite way from `DataSkill::shardItemId`: given the item id of a shard, it finds the
// skill that names it.
std::shared_ptr<const DataSkill> DataSkills::GetSkillWithShardItem(std::string_view itemId) {
    return FindStored<DataSkills>(StoreKey::SKILL, &DataSkill::shardItemId, itemId);
}

}  // namespace glintrove
