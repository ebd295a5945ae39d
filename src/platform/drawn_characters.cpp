#include "platform/drawn_characters.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/utf8.h"

namespace glintrove {
namespace {

constexpr const char* SHIPPED_TABLE = "resources/fonts/drawn.txt";

char32_t ReadHex(std::string_view& line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value, 16);
    if (error != std::errc() || value > 0x10FFFF) throw std::runtime_error("The table of drawn characters is damaged");
    line.remove_prefix(static_cast<size_t>(end - line.data()));
    return value;
}

}  // namespace

const DrawnCharacters& DrawnCharacters::Shipped() {
    static const DrawnCharacters shipped = [] {
        const std::optional<std::string> table = ReadFile(ContentFolder() / SHIPPED_TABLE);
        if (!table) throw std::runtime_error(fmt::format("Cannot read {}", SHIPPED_TABLE));
        return Parse(*table);
    }();
    return shipped;
}

DrawnCharacters DrawnCharacters::Parse(std::string_view table) {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    while (!table.empty()) {
        const size_t end = std::min(table.find('\n'), table.size());
        std::string_view line = table.substr(0, end);
        table.remove_prefix(std::min(end + 1, table.size()));
        if (line.empty()) continue;
        const char32_t first = ReadHex(line), last = ReadHex(line);
        if (last < first || (!ranges.empty() && first <= ranges.back().second) || !line.empty())
            throw std::runtime_error("The table of drawn characters is damaged");
        ranges.emplace_back(first, last);
    }
    return DrawnCharacters(std::move(ranges));
}

std::string DrawnCharacters::Write() const {
    std::string table;
    for (const auto& [first, last] : ranges)
        table += fmt::format("{:X} {:X}\n", static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    return table;
}

bool DrawnCharacters::Has(char32_t character) const {
    const auto range = std::ranges::upper_bound(ranges, character, {}, &std::pair<char32_t, char32_t>::first);
    return range != ranges.begin() && std::prev(range)->second >= character;
}

bool DrawnCharacters::Draws(char32_t character) const {
    return Has(character) || utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->ignorable;
}

bool DrawnCharacters::DrawsAll(std::string_view text) const {
    while (!text.empty()) {
        if (!Draws(Utf8::Next(text))) return false;
    }
    return true;
}

}  // namespace glintrove
