#include "engine/text/shaped_text.h"

#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace glintrove {
namespace {

/// Controls, the object replacement character, the interlinear annotation marks and noncharacters are no part of the
/// text that is drawn.
bool IsNeverShown(char32_t character) {
    if (character == '\n') return false;
    if (character >= 0xFFF9 && character <= 0xFFFC) return true;
    if ((character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE) return true;
    return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_CC;
}

/// Joiners, selectors and the like: they change what lies around them, but show nothing themselves.
bool IsIgnorable(char32_t character) {
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->ignorable;
}

/// The characters that show as a picture unless a text selector follows them (Emoji_Presentation in Unicode 15.0's
/// emoji data), so that a thumb typed alone is drawn as the emoji keyboard showed it, not as a symbol face's outline.
constexpr std::array<std::pair<char32_t, char32_t>, 81> PICTURES_BY_DEFAULT{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F320},
    {0x1F32D, 0x1F335}, {0x1F337, 0x1F37C}, {0x1F37E, 0x1F393}, {0x1F3A0, 0x1F3CA}, {0x1F3CF, 0x1F3D3},
    {0x1F3E0, 0x1F3F0}, {0x1F3F4, 0x1F3F4}, {0x1F3F8, 0x1F43E}, {0x1F440, 0x1F440}, {0x1F442, 0x1F4FC},
    {0x1F4FF, 0x1F53D}, {0x1F54B, 0x1F54E}, {0x1F550, 0x1F567}, {0x1F57A, 0x1F57A}, {0x1F595, 0x1F596},
    {0x1F5A4, 0x1F5A4}, {0x1F5FB, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F6CC, 0x1F6CC}, {0x1F6D0, 0x1F6D2},
    {0x1F6D5, 0x1F6D7}, {0x1F6DC, 0x1F6DF}, {0x1F6EB, 0x1F6EC}, {0x1F6F4, 0x1F6FC}, {0x1F7E0, 0x1F7EB},
    {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F93A}, {0x1F93C, 0x1F945}, {0x1F947, 0x1F9FF}, {0x1FA70, 0x1FA7C},
    {0x1FA80, 0x1FA88}, {0x1FA90, 0x1FABD}, {0x1FABF, 0x1FAC5}, {0x1FACE, 0x1FADB}, {0x1FAE0, 0x1FAE8},
    {0x1FAF0, 0x1FAF8},
}};

bool IsPictureByDefault(char32_t character) {
    const auto range =
        std::ranges::upper_bound(PICTURES_BY_DEFAULT, character, {}, &std::pair<char32_t, char32_t>::first);
    return range != PICTURES_BY_DEFAULT.begin() && character <= std::prev(range)->second;
}

/// A pictograph with what makes it a picture: its selector, a skin tone, a joiner to another pictograph, a keycap,
/// the tags of a subdivision's flag; a pair of regional indicators, a flag; or one that is a picture by default.
bool IsEmojiSequence(std::u32string_view cluster) {
    if (std::ranges::find(cluster, U'\uFE0E') != cluster.end()) return false;
    if (!cluster.empty() && IsPictureByDefault(cluster.front())) return true;
    bool isPictographic = false, isJoined = false;
    for (const char32_t character : cluster) {
        if (character == 0xFE0F || character == 0x20E3 || (character >= 0x1F3FB && character <= 0x1F3FF) ||
            (character >= 0x1F1E6 && character <= 0x1F1FF) || (character >= 0xE0020 && character <= 0xE007F)) {
            return true;
        }
        isJoined |= character == 0x200D;
        isPictographic |= utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->boundclass ==
                          UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
    }
    return isPictographic && isJoined;
}

/// The first face that shows every visible character of the cluster, else the first that shows its first one; null
/// when none does.
Font* FaceFor(std::u32string_view cluster, const std::vector<Font*>& chain) {
    std::u32string visible;
    for (const char32_t character : cluster) {
        if (!IsIgnorable(character)) visible.push_back(character);
    }
    if (visible.empty()) return chain.front();
    Font* const emoji = IsEmojiSequence(cluster) ? Font::Emoji() : nullptr;
    const auto first = [&](const auto& shows) -> Font* {
        if (emoji && shows(*emoji)) return emoji;
        for (Font* font : chain) {
            if (shows(*font)) return font;
        }
        return nullptr;
    };
    if (Font* font =
            first([&](Font& font) { return std::ranges::all_of(visible, [&](char32_t c) { return font.Has(c); }); }))
        return font;
    return first([&](Font& font) { return font.Has(visible.front()); });
}

hb_script_t ScriptOf(std::u32string_view cluster) {
    for (const char32_t character : cluster) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) return script;
    }
    return HB_SCRIPT_COMMON;
}

bool IsNumber(char32_t character) {
    const auto bidi = utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->bidi_class;
    return bidi == UTF8PROC_BIDI_CLASS_EN || bidi == UTF8PROC_BIDI_CLASS_AN;
}

struct Item {
    size_t begin = 0, end = 0;
    Font* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    bool isNumber = false;
};

/// Punctuation, spaces and pictures read in the script before them, or at the start in the one after them.
void ResolveCommonScripts(std::vector<Item>& items, size_t begin, size_t end) {
    hb_script_t last = HB_SCRIPT_COMMON;
    for (size_t i = begin; i < end; ++i) {
        if (items[i].script == HB_SCRIPT_COMMON) items[i].script = last;
        last = items[i].script;
    }
    for (size_t i = end; i-- > begin;) {
        if (items[i].script == HB_SCRIPT_COMMON) items[i].script = last;
        last = items[i].script;
    }
}

bool IsRightToLeft(hb_script_t script) {
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

}  // namespace

ShapedText ShapedText::Of(const std::vector<RichCharacter>& text, Font& font) {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
    /// For each character kept, just past it in `text`.
    std::vector<size_t> textEnds;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsNeverShown(text[i].character)) continue;
        characters.push_back(text[i].character);
        colors.push_back(text[i].color);
        textEnds.push_back(i + 1);
    }

    std::vector<Item> items;
    utf8proc_int32_t state = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const bool breaks =
            i == 0 || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(characters[i - 1]),
                                                       static_cast<utf8proc_int32_t>(characters[i]), &state);
        if (breaks || characters[i] == '\n' || characters[i - 1] == '\n') {
            items.push_back({i, i + 1});
        } else {
            items.back().end = i + 1;
        }
    }

    const std::vector<Font*> chain = font.Chain();
    ShapedText shaped;
    std::vector<size_t> clusterOf(characters.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        const std::u32string_view cluster = std::u32string_view(characters).substr(item.begin, item.end - item.begin);
        std::fill(clusterOf.begin() + item.begin, clusterOf.begin() + item.end, i);
        shaped.clusters.push_back(
            {.character = cluster.front(), .color = colors[item.begin], .textEnd = textEnds[item.end - 1]});
        if (cluster.front() == '\n') continue;
        item.face = FaceFor(cluster, chain);
        item.script = ScriptOf(cluster);
        item.isNumber = IsNumber(cluster.front());
    }

    // Each paragraph reads in the direction of its first letter that has one. Runs of the other direction are set
    // into it, as are numbers within a script that reads from right to left.
    for (size_t begin = 0; begin < items.size();) {
        size_t end = begin;
        while (end < items.size() && shaped.clusters[end].character != '\n') ++end;
        const auto strong = std::find_if(items.begin() + begin, items.begin() + end,
                                         [](const Item& item) { return item.script != HB_SCRIPT_COMMON; });
        const bool isRightToLeft = strong != items.begin() + end && IsRightToLeft(strong->script);
        ResolveCommonScripts(items, begin, end);
        for (size_t i = begin; i < end; ++i) {
            const bool readsBack = IsRightToLeft(items[i].script);
            shaped.clusters[i].level = readsBack ? (items[i].isNumber ? 2 : 1) : (isRightToLeft ? 2 : 0);
        }
        begin = end + 1;
    }

    for (size_t first = 0, last = 0; first < items.size(); first = last) {
        last = first + 1;
        if (shaped.clusters[first].character == '\n') continue;
        const auto isSameRun = [&](size_t i) {
            return items[i].face == items[first].face && items[i].script == items[first].script &&
                   shaped.clusters[i].level == shaped.clusters[first].level && shaped.clusters[i].character != '\n';
        };
        while (last < items.size() && isSameRun(last)) ++last;
        if (Font* face = items[first].face) {
            const bool readsBack = shaped.clusters[first].level % 2 == 1;
            for (const Font::Shaped& glyph :
                 face->Shape(characters, items[first].begin, items[last - 1].end, readsBack))
                shaped.clusters[clusterOf[glyph.cluster]].glyphs.push_back(glyph);
        } else {
            for (size_t i = first; i < last; ++i) shaped.clusters[i].glyphs.push_back({.glyph = font.Find('?')});
        }
        for (size_t i = first; i < last; ++i) {
            for (const Font::Shaped& glyph : shaped.clusters[i].glyphs)
                shaped.clusters[i].advance += glyph.glyph.advance;
        }
    }
    return shaped;
}

std::vector<size_t> ShapedText::VisualOrder(size_t begin, size_t end) const {
    std::vector<size_t> order(end - begin);
    std::iota(order.begin(), order.end(), begin);
    int highest = 0, lowestOdd = std::numeric_limits<int>::max();
    for (size_t i = begin; i < end; ++i) {
        highest = std::max(highest, clusters[i].level);
        if (clusters[i].level % 2 == 1) lowestOdd = std::min(lowestOdd, clusters[i].level);
    }
    // From the highest level down to the lowest odd one, every stretch at that level or above turns round.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            if (clusters[order[i]].level < level) {
                ++i;
                continue;
            }
            size_t stretch = i;
            while (stretch < order.size() && clusters[order[stretch]].level >= level) ++stretch;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(i), order.begin() + static_cast<ptrdiff_t>(stretch));
            i = stretch;
        }
    }
    return order;
}

}  // namespace glintrove
