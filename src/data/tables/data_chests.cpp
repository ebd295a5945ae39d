#include "data/tables/data_chests.h"

namespace glintrove {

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

}  // namespace glintrove
