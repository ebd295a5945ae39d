#pragma once

#include "data/rules/item_count.h"
#include "data/rules/shop_targets.h"

namespace glintrove {

/// What the server grants.
struct Reward : Record {
    /// Gems.
    int64_t credit = 0;
    int64_t coin = 0;
    int64_t exp = 0;
    int64_t stamina = 0;
    int64_t channelScore = 0;
    std::vector<ItemCount> item;
    std::vector<ChestCount> chestCount;
    std::vector<ItemCount> powerUp;

    bool ContainsReward() const;

    /// The currency a shop card shows: coins before gems.
    PurchaseTarget PurchaseTargetType() const;
    int32_t PurchaseAmount() const;

    MemberList Members() override;
};

struct Rewards : Record {
    std::vector<Reward> items;

    MemberList Members() override;
};

}  // namespace glintrove
