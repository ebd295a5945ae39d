#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintrove {

/// The characters that the faces of the built-in resources draw, as the content build writes them down beside the
/// fonts, so that what the server takes in a name and what the game can show never part.
class DrawnCharacters {
public:
    /// From the built-in resources, read once. Throws when they lack the table.
    static const DrawnCharacters& Shipped();

    /// Ranges of code points, each `{first, last}`, in order and apart.
    explicit DrawnCharacters(std::vector<std::pair<char32_t, char32_t>> ranges) : ranges(std::move(ranges)) {}
    /// The table as the content build writes it: a line "first last" in hexadecimal for each range.
    static DrawnCharacters Parse(std::string_view table);
    std::string Write() const;

    /// Whether a face has a glyph for the character.
    bool Has(char32_t character) const;
    /// Whether the character is drawn: a face has it, or the shaper shows it as nothing where it stands, as it does a
    /// joiner, a variation selector or a tag of a flag.
    bool Draws(char32_t character) const;
    bool DrawsAll(std::string_view text) const;

    const std::vector<std::pair<char32_t, char32_t>>& Ranges() const { return ranges; }

private:
    std::vector<std::pair<char32_t, char32_t>> ranges;
};

}  // namespace glintrove
