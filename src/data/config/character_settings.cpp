#include "data/config/character_settings.h"

#include "data/tables/data_characters.h"
#include "data/tables/data_texts.h"

namespace glintrove {

MemberList CharacterSettings::Members() {
    return {{"id", id},
            {"character_skill_ids", characterSkillIDs},
            {"display_model_template", displayModelTemplate},
            {"display_banner_template", displayBannerTemplate},
            {"display_icon_template", displayIconTemplate},
            {"display_victory_template", displayVictoryTemplate},
            {"display_defeat_template", displayDefeatTemplate},
            {"display_shard_template", displayShardTemplate},
            {"special_top_bg", specialTopBG},
            {"special_current_stage_bg", specialCurrentStageBG},
            {"normal_current_stage_bg", normalCurrentStageBG},
            {"sfx_idle", sfxIdle},
            {"sfx_provoke", sfxProvoke},
            {"sfx_sad", sfxSad},
            {"sfx_winning", sfxWinning},
            {"collection_lv1", collection_lv1},
            {"collection_lv2", collection_lv2},
            {"collection_lv3", collection_lv3},
            {"collection_lv4", collection_lv4},
            {"color_1", color_1},
            {"color_2", color_2},
            {"color_3", color_3}};
}

MemberList CharacterList::Members() {
    return {{"list", list}};
}

std::string CharacterSettings::CharacterName() const {
    return DataTexts::GetTextForKey(id + "_name");
}

int32_t CharacterSettings::UnlockLevel() const {
    const auto character = DataCharacters::Find(id);
    return character ? static_cast<int32_t>(character->prerequisite.level) : 0;
}

}  // namespace glintrove
