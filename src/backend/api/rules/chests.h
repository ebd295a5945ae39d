#pragma once

#include <random>

#include "backend/api/rules/player.h"

namespace glintrove::backend {

using Dice = std::mt19937_64;

/// Takes the chest from the player's stock, if its kind has one, and grants what it holds. The price is the caller's.
Reward OpenChest(Player& player, const ChestRow& chest, Dice& dice);

/// Completes the chest that is refilling, for gems: the longer it still had to go, the more.
void BuyChestRefill(Player& player, const ChestRow& chest);

/// Adds one chest to the stock, and keeps the progress of the one that is refilling.
void AddChest(Player& player, const ChestRow& chest);

}  // namespace glintrove::backend
