/*
 * Tells whether a reward holds anything and which currency and amount stand for it on a shop card.
 */
#include "data/rules/reward.h"

#include <algorithm>

namespace glintrove {

MemberList Reward::Members() {
    return {{"credit", credit},
            {"coin", coin},
            {"exp", exp},
            {"stamina", stamina},
            {"channel_score", channelScore},
            {"item", item},
            {"chest_count", chestCount},
            {"power_up", powerUp}};
}

MemberList Rewards::Members() {
    return {{"items", items}};
}

bool Reward::ContainsReward() const {
    // One positive amount is enough. A list counts as soon as it has an entry, whatever quantity
    // that entry carries.
    return std::max({coin, credit, exp, stamina, channelScore}) > 0 || !item.empty() || !chestCount.empty() ||
           !powerUp.empty();
}

PurchaseTarget Reward::PurchaseTargetType() const {
    if (coin > 0) return PurchaseTarget::COINS;
    return credit > 0 ? PurchaseTarget::GEMS : PurchaseTarget::OTHER;
}

// Keeps the order of `PurchaseTargetType`, so the number fits the currency: coin 0 with credit 50
// gives GEMS and 50.
int32_t Reward::PurchaseAmount() const {
    return static_cast<int32_t>(coin > 0 ? coin : std::max<int64_t>(credit, 0));
}

}  // namespace glintrove
