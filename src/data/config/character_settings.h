#pragma once

#include "core/json/record.h"
#include "engine/math.h"

namespace glintrove {

/// A character's art, sounds and colours, delivered in the bundle "character_list". Assets go by name.
struct CharacterSettings : Record {
    std::string id;
    std::vector<std::string> characterSkillIDs;
    std::string displayModelTemplate;
    std::string displayBannerTemplate;
    std::string displayIconTemplate;
    std::string displayVictoryTemplate;
    std::string displayDefeatTemplate;
    std::string displayShardTemplate;
    std::string specialTopBG;
    std::string specialCurrentStageBG;
    std::string normalCurrentStageBG;
    std::string sfxIdle;
    std::string sfxProvoke;
    std::string sfxSad;
    std::string sfxWinning;
    std::string collection_lv1;
    std::string collection_lv2;
    std::string collection_lv3;
    std::string collection_lv4;
    Color color_1;
    Color color_2;
    Color color_3;

    /// The item id of the character's shards.
    std::string ShardId() const { return id + "_shard"; }
    /// In the display language.
    std::string CharacterName() const;
    /// 0 for a character that the table lacks.
    int32_t UnlockLevel() const;

    MemberList Members() override;
};

/// The asset "CharacterList".
struct CharacterList : Record {
    std::vector<CharacterSettings> list;

    MemberList Members() override;
};

}  // namespace glintrove
