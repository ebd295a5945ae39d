#pragma once

#include "core/json/record.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/bundled_sprite.h"
#include "engine/scene/template.h"

namespace glintrove {

/// A character's art, sounds and colours, delivered in the bundle "character_list".
struct CharacterSettings : Record {
    std::string id;
    std::vector<std::string> characterSkillIDs;

    /// Animated figures about 500 units tall, whose feet stand on their pivot. All can also play "greet".
    Template<SkeletonGraphic> displayModelTemplate;
    Template<SkeletonGraphic> displayVictoryTemplate;
    Template<SkeletonGraphic> displayDefeatTemplate;
    /// Pictures that fill their parent and keep their shape.
    Template<> displayBannerTemplate;
    Template<> displayIconTemplate;
    Template<> displayShardTemplate;

    /// What the templates are made of.
    std::string skeleton;
    std::string atlas;
    std::string skin;
    BundledSprite banner;
    BundledSprite icon;
    BundledSprite shard;

    BundledSprite specialTopBG;
    BundledSprite specialCurrentStageBG;
    BundledSprite normalCurrentStageBG;
    BundledSprite collection_lv1;
    BundledSprite collection_lv2;
    BundledSprite collection_lv3;
    BundledSprite collection_lv4;
    /// Names for the `SoundManager`.
    std::string sfxIdle;
    std::string sfxProvoke;
    std::string sfxSad;
    std::string sfxWinning;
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

}  // namespace glintrove
