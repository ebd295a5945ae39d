/*
 * Loads the game's JSON tables into typed rows and answers lookups on them. `ReadTable` parses a
 * file, `TableReader` passes the result to a converter, and the `Tables` constructor runs this for
 * each table in turn. A required member is read with `at`, which throws when it is absent, so a
 * faulty table stops the construction instead of leaving a half-filled row. Rows keep the order of
 * their file, and some lookups depend on that order.
 */
#include "backend/api/rules/tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace glintrove::backend {
namespace {

/// A member that a row may leave out.
template <class Value>
Value Optional(const Json& row, const char* name) {
    // The default stands in only for an absent member; one that is present is converted as usual,
    // and a failed conversion throws.
    return row.value(name, Value{});
}

Range RangeOf(const Json& json, const char* name) {
    const auto ends = json.value(name, std::array<int64_t, 2>{});
    // Both ends may be equal, and an absent range becomes 0 to 0. Refusing [5, 3] here means users
    // of a `Range` can count on `least` not exceeding `most`.
    if (ends[0] > ends[1]) throw std::invalid_argument(fmt::format("the range \"{}\" runs backwards", name));
    return {ends[0], ends[1]};
}

Draw DrawOf(const Json& loot, const char* name) {
    // A chest without this kind of loot gets a draw of 0 kinds. When the entry is there, "kinds"
    // is required, while a missing "qty" gives a quantity of 0 to 0.
    return loot.contains(name) ? Draw{loot[name].at("kinds"), RangeOf(loot[name], "qty")} : Draw{};
}

// The values fill the struct by position, here and in the converters below, so their order has to
// follow the member order in tables.h. Two swapped members of the same type could compile
// unnoticed.
UpgradeRow UpgradeOf(const Json& row) {
    return {row.at("rarity"), row.at("level"), row.at("upgrade_requirement"), Optional<Reward>(row, "upgrade_reward")};
}

ProductRow ProductOf(const Json& row) {
    return {row.at("key"),
            row.value("store_product_id", ""),
            row.value("effect", ""),
            Optional<Prerequisite>(row, "prerequisite"),
            Optional<Requirement>(row, "requirement"),
            Optional<Reward>(row, "reward")};
}

GoalRow GoalOf(const Json& row) {
    // The JSON member "group" fills `GoalRow::counter`.
    GoalRow goal{row.at("id"), row.at("group"), row.at("name"), row.at("description")};
    // Without "tiers" the row itself serves as its only tier, with "step" and "reward" read
    // straight from it. This lets missions and achievements share one converter.
    for (const Json& tier : row.value("tiers", Json::array({row})))
        goal.tiers.push_back({tier.at("step"), tier.at("reward")});
    return goal;
}

ChestRow ChestOf(const Json& row) {
    // The "loot" object must be there, but each part inside it may be left out and then yields an
    // empty range or draw.
    const Json& loot = row.at("loot");
    ChestRow chest{row.at("key"),
                   Optional<int64_t>(row, "max_count"),
                   Optional<int64_t>(row, "refill_interval"),
                   Optional<Requirement>(row, "requirement"),
                   RangeOf(loot, "coin"),
                   RangeOf(loot, "credit"),
                   DrawOf(loot, "characters"),
                   DrawOf(loot, "skills"),
                   DrawOf(loot, "power_ups")};
    // Set only when the member exists, so a chest without a first reward differs from one whose
    // first reward is empty.
    if (row.contains("first_reward")) chest.firstReward = row["first_reward"].get<Reward>();
    return chest;
}

std::map<std::string, Reward> RewardsByRarity(const Json& rows) {
    std::map<std::string, Reward> rewards;
    // If a rarity appears twice, the later row wins.
    for (const Json& row : rows) rewards[row.at("rarity")] = row.at("reward");
    return rewards;
}

// Every setting here is required: `at` throws on a missing name, and `TableReader::Whole` adds the
// file to the message.
void ReadSetting(const Json& json, Tuning& tuning) {
    tuning.staminaMax = json.at("user_stamina_max");
    tuning.staminaInterval = json.at("refill_stamina").at("refill_interval");
    tuning.staminaAmount = json.at("refill_stamina").at("refill_amount");
    tuning.matchStamina = json.at("game_requirement").at("stamina");
    const Json& refill = json.at("golden_chest_refill_requirement");
    tuning.refillBase = refill.at("base_value");
    tuning.refillIncrement = refill.at("increment");
    tuning.refillInterval = refill.at("interval");
    tuning.nameLengthMax = json.at("user_name_length_max");
    tuning.transferExpiry = json.at("user_transfer_expiry");
    tuning.inviteMax = json.at("user_invite_max");
    tuning.channelScoreMax = json.at("channel_score_max");
    tuning.defaultLanguage = json.at("user_default_language");
    for (const Json& language : json.at("available_language")) tuning.languages.push_back(language.at("code"));
    tuning.characterShardRewards = RewardsByRarity(json.at("character_shard_transfer_reward"));
    tuning.skillShardRewards = RewardsByRarity(json.at("skill_shard_transfer_reward"));
}

void ReadEconomy(const Json& json, Tuning& tuning) {
    const Json& starter = json.at("new_account");
    tuning.starterCharacter = starter.at("character_id");
    starter.at("skills").get_to(tuning.starterSkills);
    tuning.starterSlots = starter.at("power_up_slots");
    tuning.starterReward = starter.at("reward");
    // The order of this list is the rotation that `CharacterOfWeek` follows, so inserting an entry
    // shifts which character a given week gets.
    json.at("weekly_characters").get_to(tuning.weeklyCharacters);
    tuning.maxSlots = json.at("max_power_up_slots");
    tuning.unlockedPowerUpStock = json.at("unlocked_power_up_stock");
    tuning.growthPercent = json.at("growth_percent");
    tuning.bindReward = json.at("bind").at("reward");
    tuning.winReward = json.at("versus_win").at("reward");
    tuning.drawReward = json.at("versus_draw").at("reward");
    tuning.lossReward = json.at("versus_loss").at("reward");
    tuning.continuePrice = json.at("continue").at("requirement");
}

/// Reads the tables of one folder, and puts the file's name on whatever goes wrong.
struct TableReader {
    // A reference, so the path must outlive the reader. The constructor's local reader meets this.
    const std::filesystem::path& folder;

    void Whole(const std::string& name, const std::function<void(const Json&)>& read) const {
        // Stays outside the `try`, because `ReadTable` already names the file in its own errors
        // and the name would otherwise appear twice.
        const Json table = ReadTable(folder, name);
        try {
            read(table);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}.json: {}", name, error.what()));
        }
    }

    // Expects the rows under "items" and appends them in file order. An exception from `convert`
    // passes through `Whole` and gets the file's name there.
    template <class Row, class Convert>
    void Rows(const std::string& name, std::vector<Row>& rows, Convert convert) const {
        Whole(name, [&](const Json& table) {
            for (const Json& row : table.at("items")) rows.push_back(convert(row));
        });
    }
};

}  // namespace

Json ReadTable(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path file = folder / (name + ".json");
    const std::optional<std::string> text = ReadFile(file);
    // A file that can't be read is reported with its path; one that is read but isn't valid JSON
    // is reported below with the parser's message.
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}.json: {}", name, error.what()));
    }
}

// The order of reading matters in one place: "stage" must come before "stage_star", which attaches
// its rows to stages already loaded.
Tables::Tables(const std::filesystem::path& folder) {
    const TableReader read{folder};
    read.Whole("setting", [&](const Json& json) { ReadSetting(json, tuning); });
    read.Whole("economy", [&](const Json& json) { ReadEconomy(json, tuning); });
    read.Rows("character", characters, [](const Json& row) {
        return CharacterRow{row.at("id"), row.at("rarity"), row.at("shard_item_id"), row.at("prerequisite")};
    });
    // `SkillPercent` picks a percentage by character level, so a skill it is asked about needs an
    // entry for each level its owner can have. Other skills may leave the list out.
    read.Rows("character_skill", characterSkills, [](const Json& row) {
        return CharacterSkillRow{row.at("id"), row.at("character_id"), Optional<std::vector<int64_t>>(row, "percents")};
    });
    read.Rows("skill", skills, [](const Json& row) {
        return SkillRow{row.at("id"), row.at("rarity"), row.at("shard_item_id")};
    });
    read.Rows("character_level", characterLevels, UpgradeOf);
    read.Rows("skill_level", skillLevels, UpgradeOf);
    // Position stands for the level: `Player::GainExp` reads level 5 at index 4, so the file must
    // list the levels in order, without gaps.
    read.Rows("level", levels, [](const Json& row) {
        return LevelRow{row.at("exp"), Optional<Reward>(row, "reward")};
    });
    read.Rows("channel", channels, [](const Json& row) { return ChannelRow{row.at("key"), row.at("min_score")}; });
    // Only the type "active" takes up a slot in `EnterMatch`; every other type loads as not
    // active.
    read.Rows("power_up", powerUps, [](const Json& row) {
        return PowerUpRow{row.at("id"), row.at("type") == "active", row.at("prerequisite"), row.at("requirement")};
    });
    read.Rows("stage", stages, [](const Json& row) {
        return StageRow{row.at("id"),
                        row.at("level"),
                        row.at("order"),
                        row.at("time_limit"),
                        Optional<Prerequisite>(row, "prerequisite"),
                        row.at("reward")};
    });
    read.Whole("stage_star", [&](const Json& table) {
        for (const Json& row : table.at("items")) {
            const std::string stageId = row.at("stage_id");
            const auto stage = std::ranges::find(stages, stageId, &StageRow::id);
            // A star for an unknown stage stops the loading, so a mistyped id doesn't silently
            // drop a reward.
            if (stage == stages.end()) throw std::invalid_argument("there is no stage " + stageId);
            // Of the star's prerequisite only the remaining time is kept.
            stage->stars.push_back({Optional<Prerequisite>(row, "prerequisite").remainTime, row.at("reward")});
            // Sorting after each insertion puts the lowest threshold first whatever the file's
            // order. `SettleStage` depends on this when it uses a star count as an index into the
            // list.
            std::ranges::sort(stage->stars, {}, &StarRow::remainTime);
        }
    });
    read.Rows("chest", chests, ChestOf);
    // Trades and store products share a converter, and both are bought under the same rules of
    // `Player::Buy`, which takes a `ProductRow`.
    read.Rows("trade_product", trades, ProductOf);
    read.Rows("iap_product", storeProducts, ProductOf);
    read.Rows("advertisement", placements, [](const Json& row) {
        return PlacementRow{row.at("key"), row.at("daily_cap"), Optional<Reward>(row, "reward"),
                            row.value("refilled_chest", "")};
    });
    read.Rows("mission", missions, GoalOf);
    read.Rows("achievement", achievements, GoalOf);
    read.Rows("invitation", invitations, [](const Json& row) {
        return InvitationRow{row.at("id"), row.at("prerequisite"), row.at("reward")};
    });
    read.Rows("rank_reward", rankRewards, [](const Json& row) {
        return RankRewardRow{row.at("lowest_rank"), row.at("shards"), row.at("reward")};
    });
}

const ChannelRow& Tables::ChannelAt(int64_t score) const {
    // Finds the first channel whose minimum is above the score and steps back one. With minimums
    // 0, 100 and 300, a score of 150 or exactly 100 gives the second. The rows must ascend by
    // `minScore` for the search to work.
    const auto above = std::ranges::upper_bound(channels, score, {}, &ChannelRow::minScore);
    // A score below the first minimum still gets the first channel. With no channels at all, `at`
    // throws.
    return above == channels.begin() ? channels.at(0) : *std::prev(above);
}

const CharacterRow& Tables::CharacterOfWeek(int64_t week) const {
    // The remainder makes the list repeat: with 3 characters, week 7 gives index 1. The list must
    // not be empty and the week not negative. An id without a character row is refused with
    // NOT_FOUND.
    return GetRow(characters, tuning.weeklyCharacters[week % std::ssize(tuning.weeklyCharacters)]);
}

std::optional<UpgradeRow> NextUpgrade(const std::vector<UpgradeRow>& steps, const std::string& rarity, int64_t level,
                                      const std::string& shardItem) {
    for (const UpgradeRow& step : steps) {
        // Rows are stored under the level they lead to, so a character at level 2 looks for the
        // step with level 3. The first match is used.
        if (step.rarity != rarity || step.level != level + 1) continue;
        UpgradeRow upgrade = step;
        // Works on a copy, so the shared table keeps its placeholder id. Every item of the cost is
        // renamed and keeps its quantity, so a cost can't mix shards with other items.
        for (ItemCount& shards : upgrade.cost.items) shards.id = shardItem;
        return upgrade;
    }
    return std::nullopt;
}

}  // namespace glintrove::backend
