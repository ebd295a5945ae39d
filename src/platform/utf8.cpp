#include "platform/utf8.h"

#include <algorithm>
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

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range IGNORABLE[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

/// The blocks of combining marks, which are drawn on the character before them.
constexpr Range COMBINING[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

constexpr Range SPACES[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

template <size_t N>
bool IsIn(const Range (&ranges)[N], char32_t c) {
    return std::ranges::any_of(ranges, [c](const Range& range) { return c >= range.first && c <= range.last; });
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

bool IsIgnorable(char32_t character) {
    return IsIn(IGNORABLE, character);
}

bool IsShowableName(std::string_view name) {
    bool isSeen = false;
    while (!name.empty()) {
        const char32_t c = Next(name);
        if (IsControl(c) || IsIgnorable(c)) return false;
        isSeen |= !IsIn(SPACES, c) && !IsIn(COMBINING, c);
    }
    return isSeen;
}

std::string WithoutIgnorable(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        if (const char32_t c = Next(text); !IsIgnorable(c)) Append(kept, c);
    }
    return kept;
}

}  // namespace glintrove::Utf8
