/*
 * Compares a cost with what the player holds and picks the currency and amount for its price tag.
 * `HasEnough` collects the current balances and leaves the decision to `IsCoveredBy`, which also
 * accepts balances from a caller; item counts come from the store in both cases.
 */
#include "data/rules/requirement.h"

#include <algorithm>

#include "data/player/user.h"
#include "data/player/user_items.h"
#include "data/stored_items.h"

namespace glintrove {

MemberList Requirement::Members() {
    return {{"credit", credit}, {"coin", coin}, {"stamina", stamina}, {"item", item}};
}

bool Requirement::HasEnough() const {
    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    return IsCoveredBy(status->coin, status->credit, User::Current()->Stamina());
}

bool Requirement::IsCoveredBy(int64_t coins, int64_t credits, double currentStamina) const {
    if (coin > 0 && coins < coin) return false;
    if (credit > 0 && credits < credit) return false;
    if (stamina > 0 && currentStamina < static_cast<double>(stamina)) return false;
    // An empty list passes, so a cost without items rests on the balances alone.
    return std::ranges::all_of(item,
                               [](const ItemCount& cost) { return UserItems::GetItemCount(cost.id) >= cost.qty; });
}

ConsumeTarget Requirement::ConsumeTargetType() const {
    if (coin > 0) return ConsumeTarget::COINS;
    return credit > 0 ? ConsumeTarget::GEMS : ConsumeTarget::OTHER;
}

// Must choose in the same order as `ConsumeTargetType`: coin 500 with credit 20 gives COINS and
// 500. A cost in stamina or items alone gives OTHER and 0.
int32_t Requirement::ConsumeAmount() const {
    return static_cast<int32_t>(coin > 0 ? coin : std::max<int64_t>(credit, 0));
}

}  // namespace glintrove
