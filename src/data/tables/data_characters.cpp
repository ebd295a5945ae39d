#include "data/tables/data_characters.h"

namespace glintrove {

MemberList DataCharacter::Members() {
    return {{"id", id},
            {"asset_key", assetKey},
            {"name", name},
            {"preference", preference},
            {"prerequisite", prerequisite},
            {"rarity", rarity},
            {"group", group},
            {"shard_item_id", shardItemId}};
}

MemberList DataCharacters::Members() {
    return {{"items", items}};
}

MemberList DataCharacterLevel::Members() {
    return {{"rarity", rarity}, {"level", level}, {"upgrade_requirement", upgradeRequirement}};
}

MemberList DataCharacterLevels::Members() {
    return {{"items", items}};
}

MemberList DataCharacterSkillDescription::Members() {
    return {{"level", level}, {"text", text}};
}

MemberList DataCharacterSkill::Members() {
    return {{"id", id},         {"character_id", characterId}, {"asset_key", assetKey}, {"description", description},
            {"effect", effect}, {"effect_text", effectText}};
}

MemberList DataCharacterSkills::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
