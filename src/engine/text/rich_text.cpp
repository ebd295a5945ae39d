/*
 * Reads tagged text in one pass, each step taking what it recognises off the front of a shrinking
 * view. The colours in force form a stack, so tags can nest, and whatever forms no valid tag is
 * shown as plain characters.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "platform/utf8.h"

namespace glintrove {
namespace {

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ParseColor(std::string_view name) {
    constexpr std::pair<std::string_view, int> NAMED[] = {{"red", 0xff0000},    {"green", 0x00c853}, {"blue", 0x0000ff},
                                                          {"yellow", 0xffeb04}, {"white", 0xffffff}, {"black", 0}};
    for (const auto& [known, rgb] : NAMED) {
        if (name == known) return Color::Hex(rgb);
    }

    uint32_t value = 0;
    if (!Take(name, "#") || (name.size() != 6 && name.size() != 8)) return std::nullopt;
    // Parsing must reach the last digit: "12g456" stops at the g and gives no colour.
    if (std::from_chars(name.begin(), name.end(), value, 16).ptr != name.end()) return std::nullopt;
    if (name.size() == 6) return Color::Hex(static_cast<int>(value));
    // The lowest byte is alpha: 00ff0080 gives the colour 00ff00 at 128 / 255, about 0.5.
    return Color::Hex(static_cast<int>(value >> 8)).WithA((value & 255) / 255.0F);
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<color=")) return std::nullopt;
    const size_t end = rest.find('>');
    const auto color = end == std::string_view::npos ? std::nullopt : ParseColor(rest.substr(0, end));
    // `text` moves on only for a good colour, so a tag naming "pink" is shown letter by letter.
    if (color) text = rest.substr(end + 1);
    return color;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        if (Take(text, "<<")) {
            characters.push_back({'<', colors.back()});
        } else if (Take(text, "</color>")) {
            // The first entry, no colour, is never popped, so `back` stays valid and a stray
            // closing tag merely vanishes.
            if (colors.size() > 1) colors.pop_back();
        } else if (const auto color = TakeColorTag(text)) {
            colors.push_back(color);
        } else {
            characters.push_back({Utf8::Next(text), colors.back()});
        }
    }
    return characters;
}

std::string Literal(std::string_view text) {
    std::string escaped;
    // Going byte by byte is enough, as no byte of a longer UTF-8 character equals "<".
    for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
    return escaped;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const RichCharacter& shown : ParseRichText(text)) Utf8::Append(plain, shown.character);
    return plain;
}

}  // namespace glintrove
