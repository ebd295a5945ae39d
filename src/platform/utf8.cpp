#include "platform/utf8.h"

#include <bit>

namespace glintrove::Utf8 {
namespace {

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

bool HasControl(std::string_view text) {
    while (!text.empty()) {
        if (IsControl(Next(text))) return true;
    }
    return false;
}

}  // namespace glintrove::Utf8
