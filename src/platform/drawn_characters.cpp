/*
 * Reads and writes the tables of drawable characters, emoji pictures and wide characters, and
 * answers questions about text from them. Parsing rejects entries out of order, because the
 * lookups are binary searches over the sorted tables. Counting and measuring first split a text
 * into grapheme clusters; counting then splits a cluster into parts and joins those that the
 * picture table knows as one, while measuring adds up the widths of its characters. UTF-8 input is
 * decoded first and then takes the same path.
 */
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
constexpr const char* SHIPPED_PICTURES = "resources/fonts/pictures.txt";
constexpr const char* SHIPPED_WIDTHS = "resources/fonts/widths.txt";
constexpr char32_t ZWJ = 0x200D;

// Takes one number off the front of the line, so calls in a row read its fields in order. A
// missing field fails like a malformed one. Trailing spaces are left in the line, and callers
// treat any rest as damage.
uint32_t ReadNumber(std::string_view& line, int base = 16) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value, base);
    // The bound is the last Unicode code point; it holds for decimal widths too.
    if (error != std::errc() || value > 0x10FFFF) throw std::runtime_error("The table of drawn characters is damaged");
    line.remove_prefix(static_cast<size_t>(end - line.data()));
    return value;
}

// The views point into `text`, which must outlive them. Blank lines are dropped, and the last line
// needs no newline: "A\n\nB" gives "A" and "B".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool IsPresentationSelector(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F;
}

/// Where the emoji face may start another picture inside a cluster: at an emoji, a half of a flag or a skin tone.
bool StartsPart(char32_t c) {
    // Skin tones are tested by range because their break class is that of an extending mark, not
    // of a pictograph.
    const auto boundary = utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->boundclass;
    return boundary == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
           boundary == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR || (c >= 0x1F3FB && c <= 0x1F3FF);
}

/// A mark set on or around its letter, or what the shaper shows as nothing.
bool TakesNoRoom(char32_t c) {
    // Spacing marks, category Mc, are not among these and do take room.
    const auto* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
    return property->category == UTF8PROC_CATEGORY_MN || property->category == UTF8PROC_CATEGORY_ME ||
           property->ignorable;
}

std::u32string Decoded(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Utf8::Next(text);
    return characters;
}

}  // namespace

const DrawnCharacters& DrawnCharacters::Shipped() {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const DrawnCharacters shipped = [] {
        const std::optional<std::string> table = ReadFile(ContentFolder() / SHIPPED_TABLE);
        if (!table) throw std::runtime_error(fmt::format("Cannot read {}", SHIPPED_TABLE));
        const std::optional<std::string> pictures = ReadFile(ContentFolder() / SHIPPED_PICTURES);
        if (!pictures) throw std::runtime_error(fmt::format("Cannot read {}", SHIPPED_PICTURES));
        const std::optional<std::string> widths = ReadFile(ContentFolder() / SHIPPED_WIDTHS);
        if (!widths) throw std::runtime_error(fmt::format("Cannot read {}", SHIPPED_WIDTHS));
        return Parse(*table, *pictures, *widths);
    }();
    return shipped;
}

DrawnCharacters DrawnCharacters::Parse(std::string_view table, std::string_view pictureTable,
                                       std::string_view widthTable) {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (std::string_view line : Lines(table)) {
        const char32_t first = ReadNumber(line), last = ReadNumber(line);
        // Ranges may touch but not overlap: after "41 5A", a line "5B 60" is accepted and "5A 60"
        // is refused. Anything left on the line is damage as well.
        if (last < first || (!ranges.empty() && first <= ranges.back().second) || !line.empty())
            throw std::runtime_error("The table of drawn characters is damaged");
        ranges.emplace_back(first, last);
    }
    std::vector<std::u32string> pictures;
    for (std::string_view line : Lines(pictureTable)) {
        std::u32string picture;
        while (!line.empty()) picture += ReadNumber(line);
        // Strictly rising order also rules out duplicates. A single character is no sequence and
        // is refused.
        if (picture.size() < 2 || (!pictures.empty() && picture <= pictures.back()))
            throw std::runtime_error("The table of pictures is damaged");
        pictures.push_back(std::move(picture));
    }
    std::vector<Width> widths;
    for (std::string_view line : Lines(widthTable)) {
        const char32_t first = ReadNumber(line), last = ReadNumber(line);
        // The width alone is decimal: "FDFD FDFD 790" stands for 7.9 em.
        const unsigned hundredths = ReadNumber(line, 10);
        if (last < first || (!widths.empty() && first <= widths.back().last) || !line.empty())
            throw std::runtime_error("The table of widths is damaged");
        widths.push_back({first, last, hundredths});
    }
    return DrawnCharacters(std::move(ranges), std::move(pictures), std::move(widths));
}

// `Parse` reads this text back into the same ranges.
std::string DrawnCharacters::Write() const {
    std::string table;
    for (const auto& [first, last] : ranges)
        table += fmt::format("{:X} {:X}\n", static_cast<uint32_t>(first), static_cast<uint32_t>(last));
    return table;
}

std::string DrawnCharacters::WritePictures(const std::vector<std::u32string>& pictures) {
    std::string table;
    for (const std::u32string& picture : pictures) {
        std::vector<std::string> characters;
        for (const char32_t c : picture) characters.push_back(fmt::format("{:X}", static_cast<uint32_t>(c)));
        table += fmt::format("{}\n", fmt::join(characters, " "));
    }
    return table;
}

std::string DrawnCharacters::WriteWidths(const std::vector<Width>& widths) {
    std::string table;
    for (const Width& width : widths) {
        table += fmt::format("{:X} {:X} {}\n", static_cast<uint32_t>(width.first), static_cast<uint32_t>(width.last),
                             width.hundredths);
    }
    return table;
}

bool DrawnCharacters::Has(char32_t character) const {
    // Finds the first range that starts after the character, so only the one before it can contain
    // the character. With 41-5A and 61-7A, 5F finds the second range, and the first ends too
    // early. At `begin` there is no range before it.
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

size_t DrawnCharacters::Count(std::u32string_view text, size_t typedTo) const {
    const std::vector<size_t> bounds = Utf8::ClusterBounds(text);
    size_t count = 0;
    // Neighbouring bounds enclose one cluster. The default `typedTo` is npos, which equals no
    // bound, so each cluster is then counted as finished.
    for (size_t i = 0; i + 1 < bounds.size(); ++i)
        count += CountPictures(text.substr(bounds[i], bounds[i + 1] - bounds[i]), bounds[i + 1] == typedTo);
    return count;
}

size_t DrawnCharacters::Count(std::string_view text) const {
    return Count(Decoded(text));
}

// Adds up the characters that stand side by side. A letter outside the width table with an acute
// accent, U+0301, comes to 100 + 0.
unsigned DrawnCharacters::Room(std::u32string_view cluster) const {
    unsigned room = 0;
    for (const char32_t c : cluster) {
        if (TakesNoRoom(c)) continue;
        const auto width = std::ranges::upper_bound(widths, c, {}, &Width::first);
        // The table comes first, so an emoji listed there counts with its width; one that is not
        // listed adds nothing.
        if (width != widths.begin() && std::prev(width)->last >= c)
            room += std::prev(width)->hundredths;
        else if (!StartsPart(c))
            room += EM_HUNDREDTHS;
    }
    return room;
}

bool DrawnCharacters::DrawsTooWide(std::u32string_view text) const {
    const std::vector<size_t> bounds = Utf8::ClusterBounds(text);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        // Exactly 500 still passes. The limit holds for each cluster, not for the whole text.
        if (Room(text.substr(bounds[i], bounds[i + 1] - bounds[i])) > WIDEST_CHARACTER_HUNDREDTHS) return true;
    }
    return false;
}

bool DrawnCharacters::DrawsTooWide(std::string_view text) const {
    return DrawsTooWide(Decoded(text));
}

size_t DrawnCharacters::CountPictures(std::u32string_view cluster, bool mayGoOn) const {
    // The parts that the face would draw on their own; a joiner goes with the part before it.
    std::vector<std::u32string> parts;
    for (size_t i = 0; i < cluster.size(); ++i) {
        // The picture table holds its sequences without these selectors, so leaving them in would
        // prevent a match.
        if (IsPresentationSelector(cluster[i])) continue;
        // The first character opens a part whatever it is. Man, joiner, woman, joiner, girl become
        // three parts: man with joiner, woman with joiner, and girl.
        if (parts.empty() || StartsPart(cluster[i])) parts.emplace_back();
        parts.back() += cluster[i];
    }
    // The longest run of parts at each place that is drawn as one picture, or while typed may yet become one.
    size_t count = 0;
    for (size_t first = 0; first < parts.size(); ++count) {
        size_t last = first;
        std::u32string run = parts[first];
        // A run that is no picture itself does not end the search, since a longer one may be. If
        // only the family of three is in the table, man and woman fail, but adding the girl sets
        // `last` to 2 and the cluster counts as one. If nothing matches, `last` stays at `first`
        // and that part counts alone.
        for (size_t next = first + 1; next < parts.size() && StartsPicture(run); ++next) {
            run += parts[next];
            // A joiner at the end of the run belongs to a link with the next part, so it is left
            // out of the comparison.
            const std::u32string_view joined = std::u32string_view(run).substr(0, run.size() - (run.back() == ZWJ));
            // In a cluster still being typed, a run that reaches the last part and begins some
            // picture counts as joined: man, joiner, woman, joiner is then 1 and not 2.
            if (IsPicture(joined) || (mayGoOn && next + 1 == parts.size() && StartsPicture(run))) last = next;
        }
        first = last + 1;
    }
    // A cluster of nothing but selectors has no parts, yet counts as one.
    return std::max<size_t>(count, 1);
}

bool DrawnCharacters::IsPicture(std::u32string_view sequence) const {
    // The projection compares views, so no string is built for the search. It needs `pictures` in
    // ascending order.
    return std::ranges::binary_search(pictures, sequence, {},
                                      [](const std::u32string& p) { return std::u32string_view(p); });
}

bool DrawnCharacters::StartsPicture(std::u32string_view sequence) const {
    // Sequences with this prefix sort directly from the prefix onwards, so the first picture not
    // less than it decides. A complete picture also counts as its own start.
    const auto picture = std::ranges::lower_bound(pictures, sequence, {},
                                                  [](const std::u32string& p) { return std::u32string_view(p); });
    return picture != pictures.end() && std::u32string_view(*picture).starts_with(sequence);
}

}  // namespace glintrove
