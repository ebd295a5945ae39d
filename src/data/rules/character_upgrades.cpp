/*
 * Answers what a character's next level is, where its levels end and what its surplus shards would
 * bring. Levels are listed by rarity, not by character, so each question first looks up the
 * character's rarity.
 */
#include "data/rules/character_upgrades.h"

#include <algorithm>

#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/rules/shard_sale.h"
#include "data/stored_items.h"
#include "data/tables/settings.h"

namespace glintrove {

std::shared_ptr<const DataCharacterLevel> NextCharacterLevel(std::string_view characterId, int64_t level) {
    const auto character = DataCharacters::Find(characterId);
    if (!character) return nullptr;
    const auto table = StoredOrEmpty<DataCharacterLevels>(StoreKey::CHARACTER_LEVEL);
    for (const DataCharacterLevel& row : table->items) {
        // A row is filed under the level it leads to: a character at level 4 gets the row for 5.
        // At the top level no row matches.
        if (row.rarity == character->rarity && row.level == level + 1) return ShareItem(table, &row);
    }
    return nullptr;
}

int64_t TopCharacterLevel(std::string_view characterId) {
    const auto character = DataCharacters::Find(characterId);
    if (!character) return 0;
    // Takes the maximum over all rows, so their order in the table does not matter.
    int64_t top = 0;
    const auto table = StoredOrEmpty<DataCharacterLevels>(StoreKey::CHARACTER_LEVEL);
    for (const DataCharacterLevel& row : table->items) {
        if (row.rarity == character->rarity) top = std::max(top, row.level);
    }
    return top;
}

int32_t ExcessCharacterShardCoins() {
    const auto settings = StoredOrEmpty<Settings>(StoreKey::SETTING);
    const auto collection = StoredOrEmpty<UserCharacters>(StoreKey::USER_CHARACTER);
    int32_t coins = 0;
    for (const UserCharacter& owned : collection->items) {
        const auto character = DataCharacters::Find(owned.characterId);
        const auto next = NextCharacterLevel(owned.characterId, owned.level);
        // Shards count as surplus only when there is no next level or the next level asks for no
        // item.
        if (!character || (next && !next->upgradeRequirement.item.empty())) continue;
        const auto* price =
            FindItem(settings->characterShardTransferReward, &CharacterShardTransferReward::rarity, character->rarity);
        // A rarity without a price adds nothing. The running total goes through `AddShardSale`
        // with each character's shard count.
        if (price) coins = AddShardSale(coins, UserItems::GetItemCount(character->shardItemId), price->reward.coin);
    }
    return coins;
}

}  // namespace glintrove
