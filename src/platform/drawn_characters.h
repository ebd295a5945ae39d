#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintrove {

/// The characters that the faces of the built-in resources draw, the sequences that the emoji face draws as one
/// picture, and the characters that a face draws wider than a letter, as the content build writes them down beside the
/// fonts, so that what the server takes in a name and what the game can show never part.
class DrawnCharacters {
public:
    /// From the built-in resources, read once. Throws when they lack the tables.
    static const DrawnCharacters& Shipped();

    /// A range of code points that the faces draw wider than an em, and the widest advance of any face among them, in
    /// hundredths of an em, rounded up.
    struct Width {
        char32_t first, last;
        unsigned hundredths;
        bool operator==(const Width&) const = default;
    };

    /// The room that one character of a name may take, 5 em: more than the widest cluster of the scripts that players
    /// write names in (a Tamil syllable with the vowel sign of "au", as ஹௌ, is drawn 3.9 em wide), and far less than
    /// the phrases that Unicode encodes as one character, as U+FDFD is, drawn 7.9 em wide.
    static constexpr unsigned WIDEST_CHARACTER_HUNDREDTHS = 500, EM_HUNDREDTHS = 100;

    /// Ranges of code points, each `{first, last}`, in order and apart; sequences of two or more characters drawn as
    /// one picture, without emoji presentation selectors, in order; and the characters drawn wider than an em, in
    /// order and apart.
    explicit DrawnCharacters(std::vector<std::pair<char32_t, char32_t>> ranges,
                             std::vector<std::u32string> pictures = {}, std::vector<Width> widths = {})
        : ranges(std::move(ranges)), pictures(std::move(pictures)), widths(std::move(widths)) {}
    /// The tables as the content build writes them: a line "first last" in hexadecimal for each range, a line of code
    /// points in hexadecimal for each picture, and a line "first last hundredths" for each range of widths.
    static DrawnCharacters Parse(std::string_view table, std::string_view pictures = {}, std::string_view widths = {});
    std::string Write() const;
    static std::string WritePictures(const std::vector<std::u32string>& pictures);
    static std::string WriteWidths(const std::vector<Width>& widths);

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

    /// The most room that the faces may give the character, in hundredths of an em: what a face advances for each of
    /// its characters that stands beside the others, where one not in the table takes no more than an em. Marks set on
    /// a letter take none of their own, nor does emoji, which the emoji face draws as pictures of one size.
    unsigned Room(std::u32string_view cluster) const;
    /// Whether a character of the text may take more room than `WIDEST_CHARACTER_HUNDREDTHS`.
    bool DrawsTooWide(std::u32string_view text) const;
    bool DrawsTooWide(std::string_view text) const;

    const std::vector<std::pair<char32_t, char32_t>>& Ranges() const { return ranges; }
    const std::vector<std::u32string>& Pictures() const { return pictures; }
    const std::vector<Width>& Widths() const { return widths; }

private:
    size_t CountPictures(std::u32string_view cluster, bool mayGoOn) const;
    bool IsPicture(std::u32string_view sequence) const;
    bool StartsPicture(std::u32string_view sequence) const;

    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::vector<std::u32string> pictures;
    std::vector<Width> widths;
};

}  // namespace glintrove
