/*
 * Maps a character's settings to their serialized keys and looks up its name and unlock level in
 * the data tables by its id.
 */
#include "data/config/character_settings.h"

#include "data/tables/data_characters.h"
#include "data/tables/data_texts.h"

namespace glintrove {

// Pictures are listed by name alone, so reading fills in names but binds no bundle. The templates
// are not listed; they are built from these values once the list is loaded.
MemberList CharacterSettings::Members() {
    return {{"id", id},
            {"character_skill_ids", characterSkillIDs},
            {"skeleton", skeleton},
            {"atlas", atlas},
            {"skin", skin},
            {"banner", banner.name},
            {"icon", icon.name},
            {"shard", shard.name},
            {"special_top_bg", specialTopBG.name},
            {"special_current_stage_bg", specialCurrentStageBG.name},
            {"normal_current_stage_bg", normalCurrentStageBG.name},
            {"sfx_idle", sfxIdle},
            {"sfx_provoke", sfxProvoke},
            {"sfx_sad", sfxSad},
            {"sfx_winning", sfxWinning},
            {"collection_lv1", collection_lv1.name},
            {"collection_lv2", collection_lv2.name},
            {"collection_lv3", collection_lv3.name},
            {"collection_lv4", collection_lv4.name},
            {"color_1", color_1},
            {"color_2", color_2},
            {"color_3", color_3}};
}

std::string CharacterSettings::CharacterName() const {
    // The id "tock" looks up the text key "tock_name".
    return DataTexts::GetTextForKey(id + "_name");
}

int32_t CharacterSettings::UnlockLevel() const {
    const auto character = DataCharacters::Find(id);
    // The result 0 does not tell a character missing from the table from one whose required level
    // is 0.
    return character ? static_cast<int32_t>(character->prerequisite.level) : 0;
}

}  // namespace glintrove
