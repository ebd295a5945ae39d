#pragma once

#include "data/rules/reward.h"

namespace glintrove {

/// The server's boot record.
struct InitialSettings : Record {
    std::string apiUrl;

    /// The API root for all later calls: the server's, or the configured one when the server names none.
    std::string ApiRootOr(const std::string& configured) const { return apiUrl.empty() ? configured : apiUrl; }

    MemberList Members() override;
};

struct SettingsGameRequirement : Record {
    int64_t stamina = 0;

    MemberList Members() override;
};

/// `refillAmount` points come back every `refillInterval` seconds.
struct SettingsRefillStamina : Record {
    int64_t refillInterval = 0;
    int64_t refillAmount = 0;

    MemberList Members() override;
};

struct SettingsAvailableLanguage : Record {
    std::string code;
    std::string name;

    MemberList Members() override;
};

/// The gem price of refilling the golden chest at once.
struct GoldenChestRefillRequirement : Record {
    int64_t baseValue = 0;
    int64_t increment = 0;
    int64_t interval = 0;

    /// `baseValue`, plus `increment` for every whole `interval` still to wait.
    int64_t PriceFor(double secondsLeft) const;

    MemberList Members() override;
};

/// What one surplus shard of a character of this rarity sells for.
struct CharacterShardTransferReward : Record {
    std::string rarity;
    Reward reward;

    MemberList Members() override;
};

/// What one surplus shard of a skill of this rarity sells for.
struct SkillShardTransferReward : Record {
    std::string rarity;
    Reward reward;

    MemberList Members() override;
};

/// The server's tuning values.
struct Settings : Record {
    std::string assetUrl;
    std::string socialUrl;
    int64_t channelScoreMax = 0;
    int64_t channelScoreMin = 0;
    std::string gameRankWeeklyCharacter;
    SettingsGameRequirement gameRequirement;
    GoldenChestRefillRequirement goldenChestRefillRequirement;
    SettingsRefillStamina refillStamina;
    std::vector<SkillShardTransferReward> skillShardTransferReward;
    std::vector<CharacterShardTransferReward> characterShardTransferReward;
    std::string userDefaultLanguage;
    int64_t userNameLengthMax = 0;
    int64_t userStaminaMax = 0;
    int64_t userTransferExpiry = 0;
    int64_t userInviteMax = 0;
    /// 0 switches every rewarded-ad offer off.
    int64_t uiToggleAds = 0;
    std::vector<SettingsAvailableLanguage> availableLanguage;
    int32_t powerUpSlotUnlockLevel = 0;

    MemberList Members() override;
};

}  // namespace glintrove
