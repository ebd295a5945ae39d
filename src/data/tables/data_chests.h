#pragma once

#include <memory>

#include "data/keyed_record.h"
#include "data/rules/requirement.h"

namespace glintrove {

/// One kind of chest and what it costs to open.
struct DataChest : Record {
    std::string key;
    std::string name;
    int64_t maxCount = 0;
    /// Seconds for one chest to come back.
    int64_t refillInterval = 0;
    Requirement requirement;

    MemberList Members() override;
};

/// The chest table.
struct DataChests : KeyedRecord<DataChest, &DataChest::key> {
    static constexpr const char* GOLEN_CHEST_ID = "golden_chest";
    static constexpr const char* GOLEN_CHEST_TICKET_ID = "golden_chest_ticket";
    static constexpr const char* FREE_CHEST_ID = "free_chest";
    static constexpr const char* Ad_CHEST_ID = "ad_chest";

    static std::shared_ptr<const DataChest> GetItemForKey(const std::string& key);

    /// These three are 0 while the chest is not in the table.
    static int32_t GetGoldenChestTicketRequirement();
    static int32_t GetGoldenChestMaxCount();
    static int32_t GetFreeChestMaxCount();

    MemberList Members() override;
};

}  // namespace glintrove
