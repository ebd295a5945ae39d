/*
 * Holds the picks for a match and judges whether another can be afforded. Each pick carries the
 * price reserved for it, zero if it comes from stock, and what is left is worked out from the
 * stored balances on each call. Nothing is written back to those balances here.
 */
#include "screens/powerups/powerup_picks.h"

#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/stored_items.h"
#include "data/tables/data_powerups.h"

namespace glintrove {

int64_t PowerupStock(std::string_view id) {
    const auto owned = UserPowerUps::Find(id);
    return owned ? owned->qty : 0;
}

// Stock waives both the prerequisite and the price. Otherwise the prerequisite is checked first,
// then gems, then coins, and the first failure is reported with the picks unchanged. Slots and
// duplicates are left to the caller.
PowerupPicks::Verdict PowerupPicks::TryAdd(const DataPowerup& powerup) {
    Pick pick{powerup.id, powerup.IsActive()};
    if (PowerupStock(powerup.id) <= 0) {
        pick.gems = powerup.requirement.credit;
        pick.coins = powerup.requirement.coin;
        if (!powerup.prerequisite.IsMet()) return Verdict::Locked;
        // Earlier reservations count: with 50 gems and a pick of 30, one that costs 25 is refused.
        if (GemsLeft() < pick.gems) return Verdict::ShortOfGems;
        if (CoinsLeft() < pick.coins) return Verdict::ShortOfCoins;
    }
    picks.push_back(std::move(pick));
    return Verdict::Added;
}

void PowerupPicks::Remove(std::string_view id) {
    std::erase_if(picks, [id](const Pick& pick) { return pick.id == id; });
}

bool PowerupPicks::Has(std::string_view id) const {
    return FindItem(picks, &Pick::id, id) != nullptr;
}

std::vector<std::string> PowerupPicks::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(picks.size());
    for (const Pick& pick : picks) ids.push_back(pick.id);
    return ids;
}

std::vector<std::string> PowerupPicks::ActiveIds() const {
    std::vector<std::string> ids;
    for (const Pick& pick : picks) {
        if (pick.isActive) ids.push_back(pick.id);
    }
    return ids;
}

bool PowerupPicks::HasFreeSlot() const {
    // Reads the stored slot count afresh, so a slot bought while the screen is open counts at
    // once.
    return std::ssize(ActiveIds()) < StoredOrEmpty<Status>(StoreKey::STATUS)->powerUpSlotCount;
}

int64_t PowerupPicks::GemsLeft() const {
    int64_t gems = StoredOrEmpty<Status>(StoreKey::STATUS)->credit;
    for (const Pick& pick : picks) gems -= pick.gems;
    return gems;
}

int64_t PowerupPicks::CoinsLeft() const {
    int64_t coins = StoredOrEmpty<Status>(StoreKey::STATUS)->coin;
    for (const Pick& pick : picks) coins -= pick.coins;
    return coins;
}

}  // namespace glintrove
