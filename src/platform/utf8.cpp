#include "platform/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace glintrove::Utf8 {
namespace {

constexpr char32_t ZWNJ = 0x200C, ZWJ = 0x200D, VS15 = 0xFE0E, VS16 = 0xFE0F;
constexpr char32_t BLACK_FLAG = 0x1F3F4, CANCEL_TAG = 0xE007F;
/// Drawn as an empty cell, though Unicode files it among the symbols.
constexpr char32_t BRAILLE_BLANK = 0x2800;
/// Stands for an object that a text cannot hold, and shows nothing of its own.
constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

size_t EncodedLength(char32_t c) {
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    return c < 0x10000 ? 3 : 4;
}

bool IsControl(char32_t c) {
    const bool isBidirectional =
        c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || isBidirectional;
}

utf8proc_category_t Category(char32_t c) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

bool IsPictographic(char32_t c) {
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass ==
           UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

bool IsMark(char32_t c) {
    const auto category = Category(c);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

/// A letter of a script without case, such as Arabic, the Indic scripts, Han or Mongolian: where joiners and most
/// variation selectors do their work.
bool IsUncasedLetter(char32_t c) {
    return Category(c) == UTF8PROC_CATEGORY_LO;
}

bool IsTag(char32_t c) {
    return c >= 0xE0020 && c <= 0xE007E;
}

/// The selectors other than the two that choose between an emoji and its text form.
bool IsLetterSelector(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0D) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D) ||
           c == 0x180F;
}

struct Character {
    char32_t value;
    /// The first character of its cluster.
    size_t base;
    std::string_view bytes;
    bool isValid;
};

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    utf8proc_int32_t state = 0;
    while (!text.empty()) {
        utf8proc_int32_t value = 0;
        const auto read = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           static_cast<utf8proc_ssize_t>(text.size()), &value);
        const bool isValid = read > 0;
        const char32_t c = isValid ? static_cast<char32_t>(value) : REPLACEMENT;
        const size_t size = isValid ? static_cast<size_t>(read) : 1;
        const bool startsCluster = characters.empty() || utf8proc_grapheme_break_stateful(
                                                             static_cast<utf8proc_int32_t>(characters.back().value),
                                                             static_cast<utf8proc_int32_t>(c), &state);
        characters.push_back(
            {c, startsCluster ? characters.size() : characters.back().base, text.substr(0, size), isValid});
        text.remove_prefix(size);
    }
    return characters;
}

class Reading {
public:
    explicit Reading(std::string_view text) : characters(Decode(text)) {}

    const std::vector<Character>& Characters() const { return characters; }

    bool IsHidden(size_t i) const {
        const Character& character = characters[i];
        const char32_t c = character.value;
        if (!character.isValid || IsControl(c)) return true;
        switch (Category(c)) {
            case UTF8PROC_CATEGORY_CN:
            case UTF8PROC_CATEGORY_CO:
            case UTF8PROC_CATEGORY_CS:
            case UTF8PROC_CATEGORY_ZL:
            case UTF8PROC_CATEGORY_ZP: return true;
            default: break;
        }
        if (c == ZWJ) return !JoinsEmoji(i) && !JoinsLetters(i);
        if (c == ZWNJ) return !JoinsLetters(i);
        if (c == VS15 || c == VS16) return !(Before(i, IsPictographic) || Before(i, IsKeycapBase));
        if (IsLetterSelector(c)) return !Before(i, IsUncasedLetter) && !Before(i, IsMathSymbol);
        if (IsTag(c))
            return !(Before(i, IsTag) || Before(i, IsBlackFlag)) || !(After(i, IsTag) || After(i, IsCancelTag));
        if (c == CANCEL_TAG) return !Before(i, IsTag);
        return utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->ignorable ||
               Category(c) == UTF8PROC_CATEGORY_CF;
    }

    /// Whether the character starts a cluster that can be seen.
    bool IsSeenBase(size_t i) const {
        const char32_t c = characters[i].value;
        if (characters[i].base != i || c == BRAILLE_BLANK || c == OBJECT_REPLACEMENT || IsHidden(i)) return false;
        const auto category = Category(c);
        return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
               (category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_SO);
    }

private:
    static bool IsKeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }
    static bool IsMathSymbol(char32_t c) { return Category(c) == UTF8PROC_CATEGORY_SM; }
    static bool IsBlackFlag(char32_t c) { return c == BLACK_FLAG; }
    static bool IsCancelTag(char32_t c) { return c == CANCEL_TAG; }

    bool Before(size_t i, bool (*test)(char32_t)) const { return i > 0 && test(characters[i - 1].value); }
    bool After(size_t i, bool (*test)(char32_t)) const {
        return i + 1 < characters.size() && test(characters[i + 1].value);
    }

    /// Between two pictures of one emoji sequence, such as the woman and the computer of "woman technologist".
    bool JoinsEmoji(size_t i) const {
        return i > 0 && IsPictographic(characters[characters[i].base].value) && characters[i - 1].value != ZWJ &&
               After(i, IsPictographic);
    }

    /// Between two letters, or a letter's mark and the next letter, as Persian and Sinhala spell with them.
    bool JoinsLetters(size_t i) const {
        const bool followsLetter =
            Before(i, IsUncasedLetter) || (Before(i, IsMark) && IsUncasedLetter(characters[characters[i].base].value));
        return followsLetter && After(i, IsUncasedLetter);
    }

    std::vector<Character> characters;
};

}  // namespace

char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int followers = std::countl_one(lead) - 1;
    if (followers < 1 || followers > 3 || text.size() < static_cast<size_t>(followers)) return REPLACEMENT;
    char32_t c = lead & (0x3FU >> followers);
    for (const char follower : text.substr(0, followers)) {
        if ((follower & 0xC0) != 0x80) return REPLACEMENT;
        c = c << 6 | (follower & 0x3F);
    }
    if (!IsScalar(c) || EncodedLength(c) != followers + 1U) return REPLACEMENT;
    text.remove_prefix(followers);
    return c;
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    const char32_t c = IsScalar(character) ? character : REPLACEMENT;
    size_t followers = EncodedLength(c) - 1;
    text += static_cast<char>(LEADS[followers] | c >> 6 * followers);
    while (followers-- > 0) text += static_cast<char>(0x80 | (c >> 6 * followers & 0x3F));
}

std::string Repair(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) Append(text, Next(bytes));
    return text;
}

size_t CountClusters(std::string_view text) {
    const std::vector<Character> characters = Decode(text);
    size_t count = 0;
    for (size_t i = 0; i < characters.size(); ++i) count += characters[i].base == i ? 1 : 0;
    return count;
}

std::vector<size_t> ClusterBounds(std::u32string_view text) {
    std::vector<size_t> bounds;
    utf8proc_int32_t state = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                       static_cast<utf8proc_int32_t>(text[i]), &state))
            bounds.push_back(i);
    }
    bounds.push_back(text.size());
    return bounds;
}

bool CarriesTooManyMarks(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Next(text);
    return CarriesTooManyMarks(characters);
}

bool CarriesTooManyMarks(std::u32string_view text) {
    // Combining classes from 200 on place a mark against its letter; those below order the marks of one script.
    constexpr int PLACED = 200;
    size_t marks = 0, placed = 0;
    for (const char32_t c : text) {
        if (!IsMark(c)) {
            marks = placed = 0;
            continue;
        }
        ++marks;
        if (utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->combining_class >= PLACED) ++placed;
        if (marks > MOST_MARKS || placed > MOST_PLACED_MARKS) return true;
    }
    return false;
}

bool IsBlank(char32_t c) {
    const bool isWhiteSpace = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                              (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
                              c == 0x205F || c == 0x3000;
    const bool isHangulFiller = c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    return isWhiteSpace || isHangulFiller;
}

bool HasControl(std::string_view text) {
    while (!text.empty()) {
        if (IsControl(Next(text))) return true;
    }
    return false;
}

bool HidesCharacter(std::string_view text) {
    const Reading reading(text);
    for (size_t i = 0; i < reading.Characters().size(); ++i) {
        if (reading.IsHidden(i)) return true;
    }
    return false;
}

bool ShowsSomething(std::string_view text) {
    const Reading reading(text);
    for (size_t i = 0; i < reading.Characters().size(); ++i) {
        if (reading.IsSeenBase(i)) return true;
    }
    return false;
}

std::string WithoutIgnorable(std::string_view text) {
    const Reading reading(text);
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < reading.Characters().size(); ++i) {
        if (!reading.IsHidden(i)) kept += reading.Characters()[i].bytes;
    }
    return kept;
}

}  // namespace glintrove::Utf8
