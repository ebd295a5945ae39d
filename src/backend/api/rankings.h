#pragma once

#include "backend/api/database.h"

namespace glintrove::backend {

Board WeeklyBoard(int64_t week);

/// Puts a player's figures on every board, after a match.
void PostScores(Database& database, const Player& player);

/// The record "user_game_rank/<name>" as `viewer` sees it; an empty one when there is no such board.
Json WorldRankingRecord(Database& database, std::string_view name, const Player& viewer);
Json WeeklyRankingRecord(Database& database, const Player& viewer);

}  // namespace glintrove::backend
