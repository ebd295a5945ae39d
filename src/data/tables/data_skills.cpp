#include "data/tables/data_skills.h"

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

}  // namespace glintrove
