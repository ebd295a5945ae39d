#pragma once

#include <memory>

#include "data/keyed_record.h"

namespace glintrove {

struct UserItem : Record {
    std::string itemId;
    int64_t qty = 0;

    MemberList Members() override;
};

/// The player's items. While the store holds its notifications back, the lookups keep their earlier answers.
struct UserItems : KeyedRecord<UserItem, &UserItem::itemId> {
    static std::shared_ptr<const UserItem> GetItemForKey(const std::string& itemID);
    static int64_t GetItemCount(const std::string& itemID);

    MemberList Members() override;
};

}  // namespace glintrove
