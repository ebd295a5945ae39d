#include "engine/text/shaped_text.h"

#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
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

/// A pictograph with what makes it a picture: its selector, a skin tone, a joiner to another pictograph, a keycap,
/// the tags of a subdivision's flag; or a pair of regional indicators, a flag.
bool IsEmojiSequence(std::u32string_view cluster) {
    bool isPictographic = false, isJoined = false;
    for (const char32_t character : cluster) {
        if (character == 0xFE0E) return false;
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
    for (const auto& [character, color] : text) {
        if (IsNeverShown(character)) continue;
        characters.push_back(character);
        colors.push_back(color);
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
        shaped.clusters.push_back({.character = cluster.front(), .color = colors[item.begin]});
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
