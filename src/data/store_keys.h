/*
 * Keeps one spelling for the key of each stored data item, so that code in different places asks
 * the store for the same entry. Fixed keys are constants, while data that exists once per player,
 * board or language gets its key from a function that appends that part after a slash. The lookups
 * in `stored_items.h` take these keys together with the model type to read, and the two have to
 * match.
 */
#pragma once

#include <cstdint>
#include <string>

/// The keys under which the server sends its data items.
namespace glintrove::StoreKey {

constexpr const char* INITIAL = "initial";
constexpr const char* SETTING = "setting";

// The `user_` keys in this group hold the player's own records, not the tables they refer to.
constexpr const char* STATUS = "status";
constexpr const char* USER_BIND = "user_bind";
constexpr const char* USER_CHANNEL = "user_channel";
constexpr const char* USER_CHARACTER = "user_character";
constexpr const char* USER_SKILL = "user_skill";
constexpr const char* USER_ITEM = "user_item";
constexpr const char* USER_POWER_UP = "user_power_up";
constexpr const char* USER_MISSION = "user_mission";
constexpr const char* USER_ACHIEVEMENT = "user_achievement";
constexpr const char* USER_STAGE = "user_stage";
constexpr const char* USER_LEVEL_HISTORY = "user_level_history";
constexpr const char* USER_INVITATION_REWARD = "user_invitation_reward";
constexpr const char* USER_FRIEND = "user_friend";
constexpr const char* USER_GAME_RANK_WEEKLY = "user_game_rank_weekly";

// These tables describe the game for everyone. `CHANNEL` holds the whole league while
// `USER_CHANNEL` names the player's place in it, so finding a position takes both.
constexpr const char* CHANNEL = "channel";
constexpr const char* CHARACTER = "character";
constexpr const char* CHARACTER_LEVEL = "character_level";
constexpr const char* CHARACTER_SKILL = "character_skill";
constexpr const char* CHEST = "chest";
constexpr const char* ITEM = "item";
constexpr const char* LEVEL = "level";
constexpr const char* POWER_UP = "power_up";
constexpr const char* SHOP = "shop";
constexpr const char* SKILL = "skill";
constexpr const char* STAGE = "stage";
constexpr const char* STAGE_STAR = "stage_star";
constexpr const char* TRADE_PRODUCT = "trade_product";
constexpr const char* IAP_PRODUCT = "iap_product";
constexpr const char* POPUP = "popup";
constexpr const char* NEWS = "news";

inline std::string UserInfo(int64_t userId) {
    return "user/" + std::to_string(userId);
}

// Player 42 gives "user_game_stat/42".
inline std::string UserGameStat(int64_t userId) {
    return "user_game_stat/" + std::to_string(userId);
}

// The board name is appended unchanged, so it has to match the stored key letter for letter.
inline std::string UserGameRank(const std::string& board) {
    return "user_game_rank/" + board;
}

inline std::string Texts(const std::string& language) {
    return "text/" + language;
}

}  // namespace glintrove::StoreKey
