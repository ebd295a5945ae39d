#pragma once

#include "core/json/record.h"

namespace glintrove {

struct DataText : Record {
    std::string key;
    std::string text;

    MemberList Members() override;
};

/// The texts of one language.
struct DataTexts : Record {
    std::vector<DataText> items;

    MemberList Members() override;
};

}  // namespace glintrove
