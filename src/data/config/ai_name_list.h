#pragma once

#include <optional>

#include "core/json/record.h"

namespace glintrove {

struct LocaleNameList : Record {
    /// A language code, or "global".
    std::string language;
    /// The names, separated by commas.
    std::string data;

    MemberList Members() override;
};

/// The asset "AINameList": what computer players are called.
struct AINameList : Record {
    std::vector<LocaleNameList> localeNameList;

    /// One of the language's names or the global ones; nothing when there are none.
    std::optional<std::string> TryGetRandomName(std::string_view language) const;

    MemberList Members() override;
};

}  // namespace glintrove
