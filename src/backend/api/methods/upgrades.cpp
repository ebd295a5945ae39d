#include "backend/api/methods/methods.h"

namespace glintrove::backend {
namespace {

/// Raises a character or a skill by one level, and returns the new level.
template <class Row>
int64_t Upgrade(Player& player, const Row& row, Counts& levels, const std::vector<UpgradeRow>& steps) {
    Require(levels.contains(row.id), NOT_AVAILABLE);
    const std::optional<UpgradeRow> step = NextUpgrade(steps, row.rarity, levels[row.id], row.shardItem);
    Require(step.has_value(), ALREADY_FULL);
    player.Pay(step->cost);
    player.Grant(step->reward);
    player.Tally(counter::UPGRADES);
    return levels[row.id] = step->level;
}

/// Sells the shards of everything that has reached its top level.
template <class Row>
Reward SellSurplus(Player& player, const std::vector<Row>& rows, const Counts& levels,
                   const std::vector<UpgradeRow>& steps, const std::map<std::string, Reward>& prices) {
    Reward proceeds;
    for (const Row& row : rows) {
        if (!levels.contains(row.id) || NextUpgrade(steps, row.rarity, levels.at(row.id), row.shardItem)) continue;
        proceeds.coin += prices.at(row.rarity).coin * std::exchange(player.account.items[row.shardItem], 0);
    }
    Require(proceeds.coin > 0, TOO_FEW_ITEMS);
    player.Grant(proceeds);
    return proceeds;
}

}  // namespace

void CharacterUpgrade(Call& call) {
    Player& player = call.Caller();
    const CharacterRow& character = GetRow(call.tables.characters, call.arguments.Text("character_id"));
    if (Upgrade(player, character, player.account.characters, call.tables.characterLevels) == 1) {
        player.Tally(counter::CHARACTERS);
        player.account.notices.characters.push_back(character.id);
    }
}

void CharacterShardTransfer(Call& call) {
    Player& player = call.Caller();
    call.response["reward"] = SellSurplus(player, call.tables.characters, player.account.characters,
                                          call.tables.characterLevels, call.tables.tuning.characterShardRewards);
}

void SkillUpgrade(Call& call) {
    Player& player = call.Caller();
    Upgrade(player, GetRow(call.tables.skills, call.arguments.Text("skill_id")), player.account.skills,
            call.tables.skillLevels);
}

void SkillShardTransfer(Call& call) {
    Player& player = call.Caller();
    call.response["reward"] = SellSurplus(player, call.tables.skills, player.account.skills, call.tables.skillLevels,
                                          call.tables.tuning.skillShardRewards);
}

}  // namespace glintrove::backend
