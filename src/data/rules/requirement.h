#pragma once

#include "data/rules/item_count.h"
#include "data/rules/shop_targets.h"

namespace glintrove {

/// A cost. An amount of 0 or less asks nothing.
struct Requirement : Record {
    /// Gems.
    int64_t credit = 0;
    int64_t coin = 0;
    int64_t stamina = 0;
    std::vector<ItemCount> item;

    /// Whether the stored profile and items cover the cost.
    bool HasEnough() const;
    /// Whether these balances and the stored items cover the cost.
    bool IsCoveredBy(int64_t coins, int64_t credits, double currentStamina) const;

    /// The currency a price tag shows: coins before gems.
    ConsumeTarget ConsumeTargetType() const;
    int32_t ConsumeAmount() const;

    MemberList Members() override;
};

}  // namespace glintrove
