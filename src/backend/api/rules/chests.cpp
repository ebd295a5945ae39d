/*
 * Opens, refills and adds chests. The stock of a kind is one fractional number: its whole part
 * counts the chests that are ready, the rest is the progress of the next.
 */
#include "backend/api/rules/chests.h"

#include <cmath>

namespace glintrove::backend {
namespace {

// Both ends are included, and `least` must not exceed `most`.
int64_t Roll(Range range, Dice& dice) {
    return std::uniform_int_distribution(range.least, range.most)(dice);
}

void DrawFrom(const std::vector<std::string>& ids, const Draw& draw, Dice& dice, std::vector<ItemCount>& drawn) {
    std::vector<std::string> chosen;
    // Samples without repetition, and takes all the ids when there are fewer than `kinds`; an
    // empty list draws nothing.
    std::ranges::sample(ids, std::back_inserter(chosen), draw.kinds, dice);
    for (const std::string& id : chosen) drawn.push_back({id, Roll(draw.quantity, dice)});
}

/// A chest only holds what the player's level allows them to use.
Reward DrawLoot(const Player& player, const ChestRow& chest, Dice& dice) {
    std::vector<std::string> characterShards, skillShards;
    for (const CharacterRow& character : player.tables.characters) {
        // A character at level 0 is in the map too, so its shards can be drawn.
        if (player.account.characters.contains(character.id)) characterShards.push_back(character.shardItem);
    }
    for (const SkillRow& skill : player.tables.skills) skillShards.push_back(skill.shardItem);
    const std::set<std::string>& powerUps = player.account.unlockedPowerUps;

    Reward loot{.credit = Roll(chest.credit, dice), .coin = Roll(chest.coin, dice)};
    DrawFrom(characterShards, chest.characters, dice, loot.items);
    DrawFrom(skillShards, chest.skills, dice, loot.items);
    DrawFrom({powerUps.begin(), powerUps.end()}, chest.powerUps, dice, loot.powerUps);
    return loot;
}

}  // namespace

Reward OpenChest(Player& player, const ChestRow& chest, Dice& dice) {
    if (chest.maxCount > 0) {
        double& stock = player.account.chests[chest.id];
        Require(stock >= 1, NOT_READY);
        // Progress survives the opening: 2.25 becomes 1.25.
        stock -= 1;
    }
    // Compares the count from before the increment, so only the first opening can give the fixed
    // reward.
    const bool isFirst = player.account.openedChests[chest.id]++ == 0;
    Reward loot = isFirst && chest.firstReward ? *chest.firstReward : DrawLoot(player, chest, dice);
    player.Grant(loot);
    player.Tally(counter::CHESTS);
    return loot;
}

void BuyChestRefill(Player& player, const ChestRow& chest) {
    const Tuning& tuning = player.tables.tuning;
    double& stock = player.account.chests[chest.id];
    Require(stock < chest.maxCount, ALREADY_FULL);

    // From a stock of 1.25, 0.75 of a chest is left: with intervals of 14400 for the chest and 600
    // for the tuning, that is 10800 / 600 = 18 increments above the base. A fraction of an
    // interval is dropped.
    const double next = std::floor(stock) + 1;
    const auto intervalsLeft = static_cast<int64_t>((next - stock) * chest.refillInterval / tuning.refillInterval);
    player.Pay({.credit = tuning.refillBase + tuning.refillIncrement * intervalsLeft});
    stock = next;
}

void AddChest(Player& player, const ChestRow& chest) {
    double& stock = player.account.chests[chest.id];
    // 1.4 becomes 2.4, but with a maximum of 3, 2.4 becomes 3 and the fraction goes.
    stock = std::min(stock + 1, static_cast<double>(chest.maxCount));
}

}  // namespace glintrove::backend
