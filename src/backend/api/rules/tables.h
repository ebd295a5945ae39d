#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "backend/api/rules/goods.h"
#include "backend/api/rules/refusal.h"

namespace glintrove::backend {

inline constexpr const char* FREE_CHEST = "free_chest";
inline constexpr const char* GOLDEN_CHEST = "golden_chest";
inline constexpr const char* CHARACTER_CHEST = "character_chest";

/// Both ends included.
struct Range {
    int64_t least = 0;
    int64_t most = 0;
};

struct CharacterRow {
    std::string id, rarity, shardItem;
    Prerequisite prerequisite;
};

struct CharacterSkillRow {
    std::string id, characterId;
    /// For the skills that the server applies: a percentage for each character level.
    std::vector<int64_t> percents;
};

struct SkillRow {
    std::string id, rarity, shardItem;
};

/// The step that takes a character or a skill of a rarity to `level`. Its one item stands for the owner's shards.
struct UpgradeRow {
    std::string rarity;
    int64_t level = 0;
    Requirement cost;
    Reward reward;
};

struct LevelRow {
    /// The experience that leaves the level; 0 at the top.
    int64_t exp = 0;
    /// Granted on reaching it.
    Reward reward;
};

struct ChannelRow {
    std::string id;
    int64_t minScore = 0;
};

struct PowerUpRow {
    std::string id;
    bool isActive = false;
    Prerequisite prerequisite;
    Requirement price;
};

struct StarRow {
    int64_t remainTime = 0;
    Reward reward;
};

struct StageRow {
    std::string id;
    int64_t level = 0, order = 0, timeLimit = 0;
    Prerequisite prerequisite;
    Reward reward;
    /// The easiest first.
    std::vector<StarRow> stars;
};

/// So many different kinds, each in a quantity of the range.
struct Draw {
    int64_t kinds = 0;
    Range quantity;
};

struct ChestRow {
    std::string id;
    /// Above 0 for a chest that a player holds a refilling stock of.
    int64_t maxCount = 0;
    int64_t refillInterval = 0;
    Requirement price;
    Range coin, credit;
    Draw characters, skills, powerUps;
    /// Replaces the draw the first time that a player opens this kind.
    std::optional<Reward> firstReward;
};

/// Something bought by trade or in the store.
struct ProductRow {
    std::string id, storeProductId;
    /// What it does beyond its reward: "power_up_slot", "reset_missions" or nothing.
    std::string effect;
    Prerequisite prerequisite;
    Requirement price;
    Reward reward;
};

struct PlacementRow {
    std::string id;
    int64_t dailyCap = 0;
    Reward reward;
    /// The chest whose stock a watched video raises by one.
    std::string refilledChest;
};

/// A mission, which has one tier, or an achievement.
struct GoalRow {
    struct Tier {
        int64_t step = 0;
        Reward reward;
    };

    std::string id, counter, name, description;
    std::vector<Tier> tiers;
};

struct InvitationRow {
    std::string id;
    Prerequisite prerequisite;
    Reward reward;
};

struct RankRewardRow {
    int64_t lowestRank = 0;
    /// Of the week's character.
    int64_t shards = 0;
    Reward reward;
};

/// The values of "setting", which the game reads too, and of "economy", which only the server does.
struct Tuning {
    int64_t staminaMax = 0, staminaInterval = 0, staminaAmount = 0, matchStamina = 0;
    int64_t refillBase = 0, refillIncrement = 0, refillInterval = 0;
    int64_t nameLengthMax = 0, transferExpiry = 0, inviteMax = 0, channelScoreMax = 0;
    std::string defaultLanguage;
    std::vector<std::string> languages;
    std::map<std::string, Reward> characterShardRewards, skillShardRewards;

    std::string starterCharacter;
    std::vector<std::string> starterSkills, weeklyCharacters;
    int64_t starterSlots = 0, maxSlots = 0, unlockedPowerUpStock = 0, growthPercent = 0;
    Reward starterReward, bindReward, winReward, drawReward, lossReward;
    Requirement continuePrice;
};

/// The game's tables, as the rules use them.
struct Tables {
    /// Reads the folder of JSON tables. Throws, naming the file, when one is missing or malformed.
    explicit Tables(const std::filesystem::path& folder);

    Tuning tuning;
    std::vector<CharacterRow> characters;
    std::vector<CharacterSkillRow> characterSkills;
    std::vector<SkillRow> skills;
    std::vector<UpgradeRow> characterLevels, skillLevels;
    /// Level 1 first.
    std::vector<LevelRow> levels;
    std::vector<ChannelRow> channels;
    std::vector<PowerUpRow> powerUps;
    std::vector<StageRow> stages;
    std::vector<ChestRow> chests;
    std::vector<ProductRow> trades, storeProducts;
    std::vector<PlacementRow> placements;
    std::vector<GoalRow> missions, achievements;
    std::vector<InvitationRow> invitations;
    std::vector<RankRewardRow> rankRewards;

    const ChannelRow& ChannelAt(int64_t score) const;
    const CharacterRow& CharacterOfWeek(int64_t week) const;
};

/// Parses "<name>.json" of a folder. Throws, naming the file, when that fails.
Json ReadTable(const std::filesystem::path& folder, const std::string& name);

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &Row::id);
    return found == rows.end() ? nullptr : &*found;
}

/// Refuses the call when there is no such row.
template <class Row>
const Row& GetRow(const std::vector<Row>& rows, std::string_view id) {
    const Row* row = FindRow(rows, id);
    Require(row != nullptr, NOT_FOUND);
    return *row;
}

/// The step from `level` to the next, paid in `shardItem`; nothing at the top level.
std::optional<UpgradeRow> NextUpgrade(const std::vector<UpgradeRow>& steps, const std::string& rarity, int64_t level,
                                      const std::string& shardItem);

}  // namespace glintrove::backend
