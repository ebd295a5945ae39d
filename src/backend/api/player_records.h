#pragma once

#include <optional>

#include "backend/api/catalogue.h"
#include "backend/api/rules/player.h"

namespace glintrove::backend {

/// Every record that is made from the player's account alone, by data key.
std::map<std::string, DataItem> OwnRecords(const Player& player, const Catalogue& catalogue);

/// One of them; nothing when the key names none.
std::optional<DataItem> OwnRecord(const std::string& key, const Player& player, const Catalogue& catalogue);

/// What anybody who is signed in may see of a player: "user/<id>" and "user_game_stat/<id>".
Json ProfileRecord(const Player& player);
Json StatisticsRecord(const Player& player);

}  // namespace glintrove::backend
