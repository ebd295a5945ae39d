#pragma once

#include "core/json/record.h"
#include "data/config/skill_kinds.h"

namespace glintrove {

struct SharedChannelSettings : Record {
    std::vector<std::string> channelSprites;

    /// The badge of a league channel, counted from 1. A number outside the league gets the nearest badge.
    std::string GetChannelSprite(int32_t channel) const;

    MemberList Members() override;
};

struct SharedRewardSettings : Record {
    std::string ticketIcon;

    /// Empty for an item without a shared icon.
    std::string GetSpriteForReward(std::string_view itemId) const;

    MemberList Members() override;
};

/// One sprite for each skill rarity.
struct RaritySprites : Record {
    std::string common;
    std::string rare;
    std::string epic;
    std::string legend;

    /// Empty for a value that is no rarity.
    std::string For(SkillRarity rarity) const;

    MemberList Members() override;
};

/// The backgrounds of skill and power-up slots, and the flashes of power-up buttons.
struct SharedSkillSettings : Record {
    RaritySprites rarityBGSprites;
    RaritySprites raritySkillButtonEffect;
    RaritySprites raritySkillReadyEffect;
    std::string bgEmpty;
    /// An available power-up.
    std::string bgYellow;
    /// A locked or used-up power-up.
    std::string bgGrey;

    std::string GetBGSpriteForSkillRarity(SkillRarity rarity) const;
    std::string GetSkillButtonEffectForSkillRarity(SkillRarity rarity) const {
        return raritySkillButtonEffect.For(rarity);
    }
    std::string GetSkillReadyEffectForSkillRarity(SkillRarity rarity) const {
        return raritySkillReadyEffect.For(rarity);
    }

    MemberList Members() override;
};

struct ItemSettings : Record {
    std::string id;
    std::string itemName;
    std::string icon;

    MemberList Members() override;
};

}  // namespace glintrove
