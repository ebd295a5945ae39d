#pragma once

#include <string>
#include <string_view>

/// All text in the project is UTF-8.
namespace glintrove::Utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off a text that is not empty. A byte that starts no valid sequence is `REPLACEMENT`.
char32_t Next(std::string_view& text);

/// A surrogate or a value beyond Unicode is appended as `REPLACEMENT`.
void Append(std::string& text, char32_t character);

/// Arbitrary bytes as valid UTF-8.
std::string Repair(std::string_view bytes);

/// Whether the text holds a control character: C0, DEL, C1, or one that changes the direction of what follows it (such
/// as U+202E), which would turn round the text shown beside a name.
bool HasControl(std::string_view text);

/// Whether the character is never drawn by itself: one that Unicode says to ignore where it cannot be shown (a zero
/// width space or joiner, a soft hyphen, a filler, a variation selector, a tag), or a line or paragraph separator.
bool IsIgnorable(char32_t character);

/// Whether a name can be shown to other players: it holds no control and no ignorable character, and at least one
/// character that can be seen, which is neither a space nor a combining mark.
bool IsShowableName(std::string_view name);

/// The text without its ignorable characters.
std::string WithoutIgnorable(std::string_view text);

}  // namespace glintrove::Utf8
