/*
 * Maps the shared sprite settings to their serialized keys and chooses sprites by channel, reward
 * or rarity, with a fallback where nothing fits.
 */
#include "data/config/shared_settings.h"

#include <algorithm>

#include "data/tables/data_chests.h"

namespace glintrove {

MemberList SharedChannelSettings::Members() {
    return {{"channel_sprites", channelSprites}};
}

MemberList SharedRewardSettings::Members() {
    return {{"ticket_icon", ticketIcon}};
}

MemberList RaritySprites::Members() {
    return {{"common", common}, {"rare", rare}, {"epic", epic}, {"legend", legend}};
}

MemberList SharedSkillSettings::Members() {
    return {{"rarity_backgrounds", rarityBGSprites},
            {"button_effects", raritySkillButtonEffect},
            {"ready_effects", raritySkillReadyEffect},
            {"bg_empty", bgEmpty},
            {"bg_yellow", bgYellow},
            {"bg_grey", bgGrey}};
}

MemberList ItemSettings::Members() {
    return {{"id", id}, {"item_name", itemName}, {"icon", icon}};
}

std::string SharedChannelSettings::GetChannelSprite(int32_t channel) const {
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1.
    if (channelSprites.empty()) return "";
    // With five sprites, channel 0 gives index 0 and channel 9 gives index 4.
    return channelSprites[std::clamp<int64_t>(channel, 1, std::ssize(channelSprites)) - 1];
}

std::string SharedRewardSettings::GetSpriteForReward(std::string_view itemId) const {
    return itemId == DataChests::GOLEN_CHEST_TICKET_ID ? ticketIcon : "";
}

std::string RaritySprites::For(SkillRarity rarity) const {
    // Chosen by name and not by index, because the rarity values have a gap: `LEGENDARY` is 4, not
    // 3.
    switch (rarity) {
        case SkillRarity::COMMON: return common;
        case SkillRarity::RARE: return rare;
        case SkillRarity::EPIC: return epic;
        case SkillRarity::LEGENDARY: return legend;
    }
    return "";
}

std::string SharedSkillSettings::GetBGSpriteForSkillRarity(SkillRarity rarity) const {
    const std::string sprite = rarityBGSprites.For(rarity);
    // Covers both a value that is no rarity and a rarity whose background is not configured.
    return sprite.empty() ? bgEmpty : sprite;
}

}  // namespace glintrove
