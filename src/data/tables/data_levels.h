#pragma once

#include "core/json/record.h"

namespace glintrove {

/// One player level.
struct DataLevel : Record {
    int64_t level = 0;
    /// The experience needed to leave it; 0 marks the top level.
    int64_t exp = 0;

    MemberList Members() override;
};

struct DataLevels : Record {
    std::vector<DataLevel> items;

    MemberList Members() override;
};

}  // namespace glintrove
