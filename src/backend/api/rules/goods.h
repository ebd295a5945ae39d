#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace glintrove::backend {

using Json = nlohmann::json;

inline constexpr const char* TICKET_ITEM = "golden_chest_ticket";

struct ItemCount {
    std::string id;
    int64_t qty = 0;
};

/// What something costs.
struct Requirement {
    int64_t credit = 0;
    int64_t coin = 0;
    int64_t stamina = 0;
    std::vector<ItemCount> items;
};

/// What something grants.
struct Reward {
    int64_t credit = 0;
    int64_t coin = 0;
    int64_t exp = 0;
    int64_t stamina = 0;
    int64_t channelScore = 0;
    std::vector<ItemCount> items;
    std::vector<ItemCount> powerUps;

    /// Adds up amounts, and the counts of equal ids.
    Reward& operator+=(const Reward& other);
    int64_t ItemQuantity(const std::string& id) const;
};

/// Conditions on a player. A member left at zero or empty asks nothing.
struct Prerequisite {
    struct LevelWindow {
        int64_t level = 0;
        int64_t seconds = 0;
    };

    int64_t level = 0;
    int64_t tutorialCompleted = 0;
    int64_t sinceTutorialCompleted = 0;
    std::vector<LevelWindow> sinceLevelUp;
    int64_t gameLoseDaily = 0;
    int64_t userInvite = 0;
    std::vector<std::string> stages;
    /// How often a product may be bought, by trade or in the store.
    int64_t limitOverall = 0;
    int64_t limitDaily = 0;
    /// Not conditions on the player: the time that a star asks to be left, and a product's offer.
    int64_t remainTime = 0;
    std::string bannerId;
};

void from_json(const Json& json, ItemCount& count);
void to_json(Json& json, const ItemCount& count);
void from_json(const Json& json, Requirement& requirement);
void to_json(Json& json, const Requirement& requirement);
void from_json(const Json& json, Reward& reward);
void to_json(Json& json, const Reward& reward);

/// Throws on a condition that the server does not enforce, so that no table can promise one.
void from_json(const Json& json, Prerequisite& prerequisite);

}  // namespace glintrove::backend
