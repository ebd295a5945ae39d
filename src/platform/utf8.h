#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All text in the project is UTF-8.
namespace glintrove::Utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The most bytes that a player's name may take: twelve characters of the longest emoji sequences that keyboards send
/// come near it, and a room's greeting holds no more.
constexpr size_t MAX_NAME_BYTES = 256;

/// Takes the first character off a text that is not empty. A byte that starts no valid sequence is `REPLACEMENT`.
char32_t Next(std::string_view& text);

/// A surrogate or a value beyond Unicode is appended as `REPLACEMENT`.
void Append(std::string& text, char32_t character);

/// Arbitrary bytes as valid UTF-8.
std::string Repair(std::string_view bytes);

/// The most combining marks that one letter carries in the spelling of the scripts that players write names in: in
/// all, as a Tibetan stack with its vowel or a Burmese syllable has them, and of those set above or below the letter,
/// of which Vietnamese and Yoruba put two on a vowel. More would rise out of the line or over the letters beside it.
constexpr size_t MOST_MARKS = 6, MOST_PLACED_MARKS = 3;

/// Whether a letter of the text carries more marks than those.
bool CarriesTooManyMarks(std::string_view text);
bool CarriesTooManyMarks(std::u32string_view text);

/// The number of grapheme clusters, in which a flag, an emoji with its skin tone or a letter with its marks is one.
/// What a player sees as characters is `DrawnCharacters::Count`.
size_t CountClusters(std::string_view text);

/// Where each grapheme cluster of the text starts, in order; the text's length last.
std::vector<size_t> ClusterBounds(std::u32string_view text);

/// Unicode's white space, and the fillers that keyboards of Hangul send for a blank: what a name is trimmed of.
bool IsBlank(char32_t character);

/// Whether the text holds a control character: C0, DEL, C1, or one that changes the direction of what follows it (such
/// as U+202E), which would turn round the text shown beside a name.
bool HasControl(std::string_view text);

/// Whether the text holds a character that would hide in a name: a control, bytes that are not UTF-8, a code point
/// that is unassigned, private or a noncharacter, a line break, or an invisible one that is not where it does its
/// work. Joiners are in their place inside an emoji sequence or between the letters of a script that joins them,
/// variation selectors right after the emoji or the letter they select, and tags inside a flag's sequence.
bool HidesCharacter(std::string_view text);

/// Whether at least one cluster can be seen: it starts with a letter, a number, a punctuation mark or a symbol, and not
/// with a mark, a space, a filler or a blank.
bool ShowsSomething(std::string_view text);

/// The text without the characters that it hides (see `HidesCharacter`), so that a name stored before they were
/// refused shows what a player sees.
std::string WithoutIgnorable(std::string_view text);

}  // namespace glintrove::Utf8
