/*
 * Looks up how a skill is named, drawn and described. Name, icon and background ask the client
 * settings first and fall back to the table row, while the level text comes from the table alone.
 */
#include "screens/skills/skill_looks.h"

#include "data/config/game_settings.h"
#include "data/tables/data_skills.h"
#include "data/tables/data_texts.h"

namespace glintrove {
namespace {

const SkillSettings* SettingsOf(const std::string& skillId) {
    return GameSettings::GetInstance()->GetSkillSettingsWithInternalID(skillId);
}

SkillRarity RarityNamed(std::string_view name) {
    if (name == "rare") return SkillRarity::RARE;
    if (name == "epic") return SkillRarity::EPIC;
    // Any other name, the empty one included, counts as common.
    return name == "legendary" ? SkillRarity::LEGENDARY : SkillRarity::COMMON;
}

}  // namespace

std::string SkillName(const std::string& skillId) {
    if (const SkillSettings* settings = SettingsOf(skillId)) return settings->skillName;
    const auto skill = DataSkills::GetItemWithID(skillId);
    // The table's name is a text key and is looked up, whereas the settings' name is returned as
    // it stands.
    return skill ? DataTexts::GetTextForKey(skill->name) : "";
}

std::string SkillIcon(const std::string& skillId) {
    if (const SkillSettings* settings = SettingsOf(skillId)) return settings->skillIcon;
    const auto skill = DataSkills::GetItemWithID(skillId);
    return skill ? "icons/skill_" + skill->assetKey : "";
}

std::string SkillBackground(const std::string& skillId) {
    const SkillSettings* settings = SettingsOf(skillId);
    const auto skill = DataSkills::GetItemWithID(skillId);
    // A skill found in neither place gets the empty rarity name and thus the common background.
    const SkillRarity rarity = settings ? settings->rarity : RarityNamed(skill ? skill->rarity : "");
    return GameSettings::GetInstance()->sharedSkillSettings.GetBGSpriteForSkillRarity(rarity);
}

std::string SkillTextAt(const std::string& skillId, int64_t level) {
    const auto skill = DataSkills::GetItemWithID(skillId);
    // A description of skill_x at level 3 asks for the key skill_x_level_3.
    return skill ? DataTexts::GetTextForKey(fmt::format("{}_level_{}", skill->description, level)) : "";
}

}  // namespace glintrove
