/*
 * Names the fields of the character tables and finds single characters and character skills in the
 * store. The `Find` functions search the current table on each call and give null when the table
 * or the entry is absent, so callers must test the result. What they return shares ownership of
 * its table.
 */
#include "data/tables/data_characters.h"

#include "data/stored_items.h"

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

// Scans from the front, so the first of two entries with the same id wins.
std::shared_ptr<const DataCharacter> DataCharacters::Find(std::string_view id) {
    return FindStored<DataCharacters>(StoreKey::CHARACTER, &DataCharacter::id, id);
}

std::string DataCharacterSkill::DescriptionAt(int64_t level) const {
    // Only an exact level matches: with texts for levels 1 and 5, level 3 gives an empty string,
    // not the text of level 1.
    const auto* entry = FindItem(description, &DataCharacterSkillDescription::level, level);
    return entry ? entry->text : "";
}

std::shared_ptr<const DataCharacterSkill> DataCharacterSkills::Find(std::string_view id) {
    return FindStored<DataCharacterSkills>(StoreKey::CHARACTER_SKILL, &DataCharacterSkill::id, id);
}

// Searches the same table as `Find` but by owner; if several skills name the character, the first
// in table order is returned.
std::shared_ptr<const DataCharacterSkill> DataCharacterSkills::FindForCharacter(std::string_view characterId) {
    return FindStored<DataCharacterSkills>(StoreKey::CHARACTER_SKILL, &DataCharacterSkill::characterId, characterId);
}

}  // namespace glintrove
