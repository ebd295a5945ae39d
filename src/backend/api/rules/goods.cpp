/*
 * Converts costs, rewards and conditions from JSON, writes costs and rewards back, and adds
 * rewards up. The JSON library finds these functions by the argument's type, so lists of ItemCount
 * inside a larger value pass through the ones here. An amount missing from a cost or reward reads
 * as 0, whereas an unknown name among the conditions throws.
 */
#include "backend/api/rules/goods.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace glintrove::backend {
namespace {

// Searches `counts` afresh for each addition, so ids repeated within `additions` are summed as
// well. Two of "a", with three of "a" and one of "b" added, make five of "a" and one of "b", in
// order of first appearance.
void Merge(std::vector<ItemCount>& counts, const std::vector<ItemCount>& additions) {
    for (const ItemCount& addition : additions) {
        const auto same = std::ranges::find(counts, addition.id, &ItemCount::id);
        if (same == counts.end()) {
            counts.push_back(addition);
        } else {
            same->qty += addition.qty;
        }
    }
}

// The typed zero makes the library return an int64_t. Only a missing key gives the default: a
// value of another kind, such as a string, throws.
int64_t Amount(const Json& json, const char* name) {
    return json.value(name, int64_t{0});
}

std::vector<ItemCount> Counts(const Json& json, const char* name) {
    return json.value(name, std::vector<ItemCount>{});
}

}  // namespace

// A new member of Reward must be added here too, or it is lost when rewards are summed.
Reward& Reward::operator+=(const Reward& other) {
    credit += other.credit;
    coin += other.coin;
    exp += other.exp;
    stamina += other.stamina;
    channelScore += other.channelScore;
    Merge(items, other.items);
    Merge(powerUps, other.powerUps);
    return *this;
}

// Looks through `items` only, not `powerUps`, and returns the first entry of that id.
int64_t Reward::ItemQuantity(const std::string& id) const {
    const auto found = std::ranges::find(items, id, &ItemCount::id);
    return found == items.end() ? 0 : found->qty;
}

void from_json(const Json& json, ItemCount& count) {
    // The id may be missing, but `at` throws without a quantity.
    count = {json.value("id", ""), json.at("qty")};
}

void to_json(Json& json, const ItemCount& count) {
    json = {{"id", count.id}, {"qty", count.qty}};
}

void from_json(const Json& json, Requirement& requirement) {
    // The values are matched by position, so their order must follow the struct's declaration;
    // swapped amounts would still compile. The same holds for Reward below.
    requirement = {Amount(json, "credit"), Amount(json, "coin"), Amount(json, "stamina"), Counts(json, "item")};
}

void to_json(Json& json, const Requirement& requirement) {
    json = {{"credit", requirement.credit},
            {"coin", requirement.coin},
            {"stamina", requirement.stamina},
            {"item", requirement.items}};
}

void from_json(const Json& json, Reward& reward) {
    reward = {Amount(json, "credit"),        Amount(json, "coin"), Amount(json, "exp"),     Amount(json, "stamina"),
              Amount(json, "channel_score"), Counts(json, "item"), Counts(json, "power_up")};
}

void to_json(Json& json, const Reward& reward) {
    json = {{"credit", reward.credit},
            {"coin", reward.coin},
            {"exp", reward.exp},
            {"stamina", reward.stamina},
            {"channel_score", reward.channelScore},
            {"item", reward.items},
            {"power_up", reward.powerUps}};
}

void from_json(const Json& json, Prerequisite& prerequisite) {
    // The trade and store names share members. Keys are visited in sorted order, so if a table
    // gives both, the trade limit is the one that stays.
    static const std::map<std::string, int64_t Prerequisite::*> NUMBERS = {
        {"level", &Prerequisite::level},
        {"tutorial_completed", &Prerequisite::tutorialCompleted},
        {"since_tutorial_completed", &Prerequisite::sinceTutorialCompleted},
        {"game_lose_daily", &Prerequisite::gameLoseDaily},
        {"user_invite", &Prerequisite::userInvite},
        {"trade_limit_overall", &Prerequisite::limitOverall},
        {"iap_limit_overall", &Prerequisite::limitOverall},
        {"trade_limit_daily", &Prerequisite::limitDaily},
        {"iap_limit_daily", &Prerequisite::limitDaily},
        {"remain_time", &Prerequisite::remainTime},
    };
    // Members that are not named keep what they had, and level windows are appended, so
    // `prerequisite` should come in fresh.
    for (const auto& [name, value] : json.items()) {
        if (const auto number = NUMBERS.find(name); number != NUMBERS.end()) {
            value.get_to(prerequisite.*number->second);
        } else if (name == "stage") {
            value.get_to(prerequisite.stages);
        } else if (name == "use_banner_id") {
            value.get_to(prerequisite.bannerId);
        } else if (name == "since_level_up") {
            for (const Json& window : value)
                prerequisite.sinceLevelUp.push_back({window.at("level"), window.at("time")});
        } else {
            throw std::invalid_argument("unknown condition \"" + name + '"');
        }
    }
}

}  // namespace glintrove::backend
