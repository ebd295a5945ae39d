/*
 * Splits, joins, trims, changes and parses text without regard to the locale. Only `Trim` looks at
 * whole UTF-8 characters; the others work on bytes. The parsers report bad input as an empty
 * result instead of throwing.
 */
#include "core/string_extensions.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/utf8.h"

namespace glintrove {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find(separator);
        // Without a further separator `end` is `npos`, and `substr` takes all the rest. Splitting
        // "a&&b" at '&' gives "a", "" and "b".
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    // Blanks are whole characters, so the text is read from each end as characters.
    for (std::string_view rest = text; !rest.empty() && Utf8::IsBlank(Utf8::Next(rest));) text = rest;
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so stepping back over them finds
        // where the last character starts.
        size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::string_view last = text.substr(start);
        // Bytes left over in `last` mean that it was not one whole character, so trimming stops
        // there.
        if (!Utf8::IsBlank(Utf8::Next(last)) || !last.empty()) break;
        text.remove_suffix(text.size() - start);
    }
    return std::string(text);
}

std::string ToLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" in "aba" gives "aabaa"
    // and ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so "12a" parses as 12 and is
    // only refused because `ptr` is not at the end.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::optional<float> ParseFloat(std::string_view text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // `from_chars` also accepts "inf" and "nan", which the last test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace glintrove
