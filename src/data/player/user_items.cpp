/*
 * Finds the player's items by id in the stored collection and reduces an entry to its quantity,
 * with 0 for an item that has no entry.
 */
#include "data/player/user_items.h"

#include "data/stored_items.h"

namespace glintrove {

MemberList UserItem::Members() {
    return {{"item_id", itemId}, {"qty", qty}};
}

MemberList UserItems::Members() {
    return {{"items", items}};
}

std::shared_ptr<const UserItem> UserItems::GetItemForKey(const std::string& itemID) {
    return LookUpStored<UserItems>(StoreKey::USER_ITEM, itemID);
}

int64_t UserItems::GetItemCount(const std::string& itemID) {
    const auto item = GetItemForKey(itemID);
    return item ? item->qty : 0;
}

}  // namespace glintrove
