/*
 * Binds the boot record and the server's tuning values to their JSON names, and works out the
 * price of refilling the golden chest from three of those values.
 */
#include "data/tables/settings.h"

namespace glintrove {

MemberList InitialSettings::Members() {
    return {{"api_url", apiUrl}};
}

MemberList SettingsGameRequirement::Members() {
    return {{"stamina", stamina}};
}

MemberList SettingsRefillStamina::Members() {
    return {{"refill_interval", refillInterval}, {"refill_amount", refillAmount}};
}

MemberList SettingsAvailableLanguage::Members() {
    return {{"code", code}, {"name", name}};
}

MemberList GoldenChestRefillRequirement::Members() {
    return {{"base_value", baseValue}, {"increment", increment}, {"interval", interval}};
}

MemberList CharacterShardTransferReward::Members() {
    return {{"rarity", rarity}, {"reward", reward}};
}

MemberList SkillShardTransferReward::Members() {
    return {{"rarity", rarity}, {"reward", reward}};
}

// `socialUrl` is the one field here whose JSON name does not follow from its own, so a rename must
// leave the string alone.
MemberList Settings::Members() {
    return {{"asset_url", assetUrl},
            {"facebook_url", socialUrl},
            {"channel_score_max", channelScoreMax},
            {"channel_score_min", channelScoreMin},
            {"game_rank_weekly_character", gameRankWeeklyCharacter},
            {"game_requirement", gameRequirement},
            {"golden_chest_refill_requirement", goldenChestRefillRequirement},
            {"refill_stamina", refillStamina},
            {"skill_shard_transfer_reward", skillShardTransferReward},
            {"character_shard_transfer_reward", characterShardTransferReward},
            {"user_default_language", userDefaultLanguage},
            {"user_name_length_max", userNameLengthMax},
            {"user_stamina_max", userStaminaMax},
            {"user_transfer_expiry", userTransferExpiry},
            {"user_invite_max", userInviteMax},
            {"ui_toggle_ads", uiToggleAds},
            {"available_language", availableLanguage},
            {"power_up_slot_unlock_level", powerUpSlotUnlockLevel}};
}

// With a base of 10, an increment of 5 and an interval of 600, a wait of 1500 seconds holds two
// whole intervals and costs 10 + 5 * 2 = 20. A wait of 599.9 seconds holds none and costs 10.
int64_t GoldenChestRefillRequirement::PriceFor(double secondsLeft) const {
    // An interval of 0 or less cannot be divided by or counted, so it leaves the base price, as
    // does a wait that is over.
    if (interval <= 0 || secondsLeft <= 0) return baseValue;
    return baseValue + increment * (static_cast<int64_t>(secondsLeft) / interval);
}

}  // namespace glintrove
