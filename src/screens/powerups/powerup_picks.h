#pragma once

#include <string>
#include <vector>

namespace glintrove {

struct DataPowerup;

/// How many of a power-up the player holds.
int64_t PowerupStock(std::string_view id);

/// The power-ups chosen for a match, in the order chosen. One from stock is free; the price of any other is reserved
/// against the stored balances, and paid when the match starts.
class PowerupPicks {
public:
    enum class Verdict { Added, Locked, ShortOfGems, ShortOfCoins };

    Verdict TryAdd(const DataPowerup& powerup);
    void Remove(std::string_view id);

    bool Has(std::string_view id) const;
    std::vector<std::string> Ids() const;
    std::vector<std::string> ActiveIds() const;
    /// Whether the player's slots can take another active power-up.
    bool HasFreeSlot() const;
    int64_t GemsLeft() const;
    int64_t CoinsLeft() const;

private:
    struct Pick {
        std::string id;
        bool isActive = false;
        int64_t gems = 0;
        int64_t coins = 0;
    };

    std::vector<Pick> picks;
};

}  // namespace glintrove
