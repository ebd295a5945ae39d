#pragma once

#include "data/keyed_record.h"

namespace glintrove {

/// One kind of item a player can hold.
struct DataItem : Record {
    std::string id;
    std::string assetKey;
    std::string type;
    std::string name;
    std::string description;

    MemberList Members() override;
};

struct DataItems : KeyedRecord<DataItem, &DataItem::id> {
    MemberList Members() override;
};

}  // namespace glintrove
