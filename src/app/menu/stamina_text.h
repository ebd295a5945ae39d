#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace glintrove {

/// "3/5 ", with a coloured "+1" after it for any amount above the maximum.
inline std::string StaminaText(double stamina, int64_t maximum) {
    const auto whole = static_cast<int64_t>(std::max(stamina, 0.0));
    return fmt::format("{}/{} {}", std::min(whole, maximum), maximum,
                       whole > maximum ? "<color=#ffa962>+1</color>" : "");
}

}  // namespace glintrove
