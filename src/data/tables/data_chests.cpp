/*
 * Looks up chests by key and answers questions about the golden and free chests, with 0 standing
 * in for whatever cannot be found.
 */
#include "data/tables/data_chests.h"

#include "data/stored_items.h"

namespace glintrove {

namespace {

// A result of 0 can mean a chest that is absent or one whose `maxCount` is 0.
int32_t MaxCountOf(const std::string& key) {
    const auto chest = DataChests::GetItemForKey(key);
    return chest ? static_cast<int32_t>(chest->maxCount) : 0;
}

}  // namespace

MemberList DataChest::Members() {
    return {{"key", key},
            {"name", name},
            {"max_count", maxCount},
            {"refill_interval", refillInterval},
            {"requirement", requirement}};
}

MemberList DataChests::Members() {
    return {{"items", items}};
}

// Reads the copy that the store last announced, unlike tables searched through `FindStored`.
std::shared_ptr<const DataChest> DataChests::GetItemForKey(const std::string& key) {
    return LookUpStored<DataChests>(StoreKey::CHEST, key);
}

int32_t DataChests::GetGoldenChestTicketRequirement() {
    const auto chest = GetItemForKey(GOLEN_CHEST_ID);
    if (!chest) return 0;
    // Points into `chest`, which has to stay held until the quantity is read. Other items in the
    // cost are ignored.
    const ItemCount* tickets = FindItem(chest->requirement.item, &ItemCount::id, GOLEN_CHEST_TICKET_ID);
    return tickets ? static_cast<int32_t>(tickets->qty) : 0;
}

int32_t DataChests::GetGoldenChestMaxCount() {
    return MaxCountOf(GOLEN_CHEST_ID);
}

int32_t DataChests::GetFreeChestMaxCount() {
    return MaxCountOf(FREE_CHEST_ID);
}

}  // namespace glintrove
