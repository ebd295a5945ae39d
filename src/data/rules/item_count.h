#pragma once

#include "core/json/record.h"

namespace glintrove {

/// A quantity of one item, in a cost or a reward.
struct ItemCount : Record {
    std::string id;
    std::string type;
    int64_t qty = 0;

    /// The type of a count that stands for the shards of whichever character it is applied to.
    static constexpr const char* CHARACTER_SHARD = "character_shard";

    /// The item to look up: `id`, or for character shards the shard item of that character if it is known.
    std::string GetItemIdByType(std::string_view characterId) const;

    MemberList Members() override;
};

/// A number of chests in a reward.
struct ChestCount : Record {
    std::string key;
    int64_t count = 0;

    MemberList Members() override;
};

}  // namespace glintrove
