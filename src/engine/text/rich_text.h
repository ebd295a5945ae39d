#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace glintrove {

// Rich text is UTF-8 with `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=green>` up to `</color>`.
// `<<` is a plain "<", and so is a "<" that starts no tag.

struct RichCharacter {
    char32_t character = 0;
    std::optional<Color> color;
};

std::vector<RichCharacter> ParseRichText(std::string_view text);

/// `text` as rich text that shows it as it is. Every name that a player chose goes through this.
std::string Literal(std::string_view text);

/// What a reader sees of rich text.
std::string WithoutTags(std::string_view text);

}  // namespace glintrove
