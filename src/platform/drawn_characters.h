#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintrove {

/// The characters that the faces of the built-in resources draw, and the sequences that the emoji face draws as one
/// picture, as the content build writes them down beside the fonts, so that what the server takes in a name and what
/// the game can show never part.
class DrawnCharacters {
public:
    /// From the built-in resources, read once. Throws when they lack the tables.
    static const DrawnCharacters& Shipped();

    /// Ranges of code points, each `{first, last}`, in order and apart; and sequences of two or more characters drawn
    /// as one picture, without emoji presentation selectors, in order.
    explicit DrawnCharacters(std::vector<std::pair<char32_t, char32_t>> ranges,
                             std::vector<std::u32string> pictures = {})
        : ranges(std::move(ranges)), pictures(std::move(pictures)) {}
    /// The tables as the content build writes them: a line "first last" in hexadecimal for each range, and a line of
    /// code points in hexadecimal for each picture.
    static DrawnCharacters Parse(std::string_view table, std::string_view pictures = {});
    std::string Write() const;
    static std::string WritePictures(const std::vector<std::u32string>& pictures);

    /// Whether a face has a glyph for the character.
    bool Has(char32_t character) const;
    /// Whether the character is drawn: a face has it, or the shaper shows it as nothing where it stands, as it does a
    /// joiner, a variation selector or a tag of a flag.
    bool Draws(char32_t character) const;
    bool DrawsAll(std::string_view text) const;

    /// The characters of a text as a player sees them: a grapheme cluster is one, unless it is emoji that the face
    /// draws as several pictures, such as men joined by U+200D who make no family, and then it is that many. The
    /// cluster that ends at `typedTo` is counted as the fewest it may come to once the player has finished it.
    size_t Count(std::u32string_view text, size_t typedTo = std::u32string_view::npos) const;
    size_t Count(std::string_view text) const;

    const std::vector<std::pair<char32_t, char32_t>>& Ranges() const { return ranges; }
    const std::vector<std::u32string>& Pictures() const { return pictures; }

private:
    size_t CountPictures(std::u32string_view cluster, bool mayGoOn) const;
    bool IsPicture(std::u32string_view sequence) const;
    bool StartsPicture(std::u32string_view sequence) const;

    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::vector<std::u32string> pictures;
};

}  // namespace glintrove
