#pragma once

#include <array>

namespace glintrove {

/// The store keys that the game reads without asking the server, and so fetches at start-up.
constexpr std::array INIT_DATA_REQUIRED = {
    "initial",
    "setting",
    "status",
    "user_achievement",
    "user_bind",
    "user_channel",
    "user_character",
    "user_game_stat",
    "user_invitation_reward",
    "user_item",
    "user_level_history",
    "user_mission",
    "user_power_up",
    "user_skill",
    "user_stage",
    "channel",
    "character",
    "character_level",
    "character_skill",
    "chest",
    "iap_product",
    "item",
    "level",
    "popup",
    "power_up",
    "shop",
    "skill",
    "stage",
    "stage_star",
    "trade_product",
};

}  // namespace glintrove
