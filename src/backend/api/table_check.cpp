/*
 * Loads a folder of game tables twice, as typed rows and as raw JSON, and gathers a line for each
 * thing that does not fit together. The constructor fills `ids` with what is known apart from the
 * raw tables; `Run` then adds the ids of every table before it follows any reference. A generic
 * walk covers members whose name alone tells what they point to, and the narrower checks cover the
 * rest. An exception ends the whole check, and its message is then the only result.
 */
#include "backend/api/table_check.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/api/rules/account.h"
#include "backend/api/rules/tables.h"

namespace glintrove::backend {
namespace {

constexpr size_t STARS_PER_STAGE = 3;

/// The members that hold a text key, and those that name a row of a table, wherever they occur.
const std::set<std::string> TEXT_MEMBERS = {"name", "description", "effect_text", "text", "title", "content"};
// From a member's name to the kind of id it holds, which is a key of `ids`. `asset_key` cannot
// stand here, since it names a banner in the shop and in popups but a photo in a stage.
const std::map<std::string, std::string> REFERENCES = {
    {"stage", "stage"},
    {"character_id", "character"},
    {"weekly_characters", "character"},
    {"skills", "skill"},
    {"shard_item_id", "item"},
    {"use_banner_id", "popup"},
    {"refilled_chest", "chest"},
    {"trade_product_key", "trade_product"},
    {"iap_product_key", "store product"},
    {"item", "item"},
    {"power_up", "power_up"},
};

class Checker {
public:
    // `tables` is the first member declared, so the typed rows are complete before this body runs
    // and takes the store products from them.
    Checker(const std::filesystem::path& folder, const KnownContent& known) : tables(folder) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = file.path().stem().string();
            files[name] = ReadTable(folder, name);
        }
        // This assignment replaces the whole map, so the kinds that are added one by one must come
        // after it.
        ids = {{"text", known.textKeys}, {"photo", known.photos}, {"banner", known.banners}};
        ids["counter"] = {counter::ALL.begin(), counter::ALL.end()};
        for (const ProductRow& product : tables.storeProducts) ids["store product"].insert(product.storeProductId);
    }

    std::vector<std::string> Run() {
        // The ids of all tables must be in before the first walk: the map goes by name, so
        // `character` would otherwise look for its `skills` before `skill` had been collected.
        for (const auto& [name, table] : files) CollectIds(name, table);
        for (const auto& [name, table] : files) {
            // Languages are named in their own words, and a skill's description is the stem of several keys.
            if (name != "setting" && name != "skill") Walk(name, "", table);
        }
        CheckOwners();
        CheckShop();
        CheckStages();
        for (const GoalRow& goal : tables.missions) Expect("mission", "counter", goal.counter);
        for (const GoalRow& goal : tables.achievements) Expect("achievement", "counter", goal.counter);
        for (const Reason& reason : ALL_REASONS) Expect("setting", "text", reason.textKey);
        if (tables.levels.empty() || tables.levels.back().exp != 0)
            Report("level", "the top level must need 0 experience");
        return problems;
    }

private:
    void Report(const std::string& table, const std::string& problem) {
        problems.push_back(fmt::format("{}.json: {}", table, problem));
    }

    // Looking up a kind that `ids` lacks makes an empty set, so an id of an unknown kind is
    // reported rather than causing a throw.
    void Expect(const std::string& table, const std::string& kind, const std::string& id) {
        if (!ids[kind].contains(id)) Report(table, fmt::format("there is no {} \"{}\"", kind, id));
    }

    void CollectIds(const std::string& name, const Json& table) {
        for (const Json& row : table.value("items", Json::array())) {
            // `id` wins over `key`, and a row that has neither is passed over.
            const std::string id = row.value("id", row.value("key", ""));
            if (!id.empty() && !ids[name].insert(id).second) Report(name, fmt::format("\"{}\" comes twice", id));
        }
    }

    /// `member` is the name under which `value`, or the list that holds it, stands.
    void Walk(const std::string& table, const std::string& member, const Json& value) {
        const auto reference = REFERENCES.find(member);
        if (value.is_array()) {
            // Elements keep the name of their list, so with `skills` holding "a" and "b", both are
            // looked up as skills.
            for (const Json& element : value) Walk(table, member, element);
        } else if (value.is_object()) {
            // `contains` has to come first, because a constant JSON object must not be indexed
            // with a key it lacks. The children are then walked under their own names, so a
            // reference nested deeper is found too.
            if (reference != REFERENCES.end() && value.contains("id")) Expect(table, reference->second, value["id"]);
            for (const auto& [name, child] : value.items()) Walk(table, name, child);
        } else if (value.is_string() && reference != REFERENCES.end()) {
            Expect(table, reference->second, value);
        } else if (value.is_string() && TEXT_MEMBERS.contains(member)) {
            Expect(table, "text", value);
        }
    }

    void CheckOwners() {
        for (const CharacterRow& character : tables.characters) {
            const bool isPriced = NextUpgrade(tables.characterLevels, character.rarity, 0, "") &&
                                  tables.tuning.characterShardRewards.contains(character.rarity);
            if (!isPriced) Report("character", fmt::format("the rarity \"{}\" has no prices", character.rarity));
        }
        // Indexing makes a null where the table or its `items` is missing, and a loop over null
        // runs zero times. A row that lacks a member is different: `at` throws, which ends the
        // check.
        for (const Json& skill : files["skill"]["items"]) {
            Expect("skill", "text", skill.at("name"));
            Expect("skill", "item", skill.at("shard_item_id"));
            const std::string rarity = skill.at("rarity");
            if (!tables.tuning.skillShardRewards.contains(rarity))
                Report("skill", fmt::format("the rarity \"{}\" has no prices", rarity));
            // Level 1 always needs a text, and each further level needs one if there is an upgrade
            // from the level before. With upgrades from 1 and 2 but none from 3, the keys end in
            // `_level_1` to `_level_3`.
            for (int64_t level = 1; level == 1 || NextUpgrade(tables.skillLevels, rarity, level - 1, ""); ++level) {
                Expect("skill", "text", fmt::format("{}_level_{}", skill.value("description", ""), level));
            }
        }
    }

    void CheckShop() {
        for (const Json& page : files["shop"]["items"]) {
            for (const Json& entry : page.at("item_list")) {
                Expect("shop", "banner", entry.at("asset_key"));
                // The product's own `type` serves as the kind, so it must be spelled as a key of
                // `ids`, such as a table's name.
                for (const Json& product : entry.at("product_list"))
                    Expect("shop", product.at("type"), product.at("key"));
            }
        }
        for (const Json& popup : files["popup"]["items"]) Expect("popup", "banner", popup.at("asset_key"));
        for (const ProductRow& product : tables.storeProducts) Expect("iap_product", "text", product.id + "_delivered");
        for (const char* chest : {FREE_CHEST, GOLDEN_CHEST, CHARACTER_CHEST}) Expect("chest", "chest", chest);
    }

    void CheckStages() {
        for (const Json& stage : files["stage"]["items"]) Expect("stage", "photo", stage.at("asset_key"));
        for (const StageRow& stage : tables.stages) {
            // The count is tested first, since `back` needs a star to look at. With a time limit
            // of 60, a last star with a `remainTime` of 60 is reported and one with 59 passes.
            if (stage.stars.size() != STARS_PER_STAGE || stage.stars.back().remainTime >= stage.timeLimit) {
                Report("stage_star", fmt::format("{} needs three goals within its time limit", stage.id));
            }
        }
    }

    const Tables tables;
    std::map<std::string, Json> files;
    /// What exists, by table or by kind of content.
    std::map<std::string, std::set<std::string>> ids;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> CheckTables(const std::filesystem::path& folder, const KnownContent& known) {
    try {
        return Checker(folder, known).Run();
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace glintrove::backend
