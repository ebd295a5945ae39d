#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/shaped_text.h"

namespace glintrove {
namespace {

// In fractions of the font size. The baseline puts capitals and digits in the middle of their line.
constexpr float LINE_HEIGHT = 1.2F;
constexpr float BASELINE = 0.95F;
constexpr float SHRINK_STEP = 0.95F;

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
};

bool IsIdeographic(char32_t character) {
    return character >= 0x2E80;
}

constexpr std::u32string_view NEVER_FIRST = U" ，。、！？：；）」』》…,.!?:;)%";
constexpr std::u32string_view NEVER_LAST = U"（「『《(";

bool IsAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != characters.npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsAmong(NEVER_FIRST, after) || IsAmong(NEVER_LAST, before)) return false;
    return before == ' ' || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

/// A wrapped paragraph that would end on one ideograph and its punctuation takes the ideograph before it along.
void KeepWidowCompany(const std::vector<ShapedText::Cluster>& text, Line& before, Line& last) {
    const auto character = [&](size_t i) { return text[i].character; };
    const auto isPunctuation = [](const ShapedText::Cluster& cluster) {
        return IsAmong(NEVER_FIRST, cluster.character);
    };
    const bool isWidow = last.begin == before.end && last.begin < last.end && IsIdeographic(character(last.begin)) &&
                         std::all_of(text.begin() + last.begin + 1, text.begin() + last.end, isPunctuation);
    if (!isWidow || before.end - before.begin < 3 ||
        !MayBreakBetween(character(before.end - 2), character(before.end - 1))) {
        return;
    }
    const float moved = text[--before.end].advance;
    before.width -= moved;
    --last.begin;
    last.width += moved;
}

/// Lines no wider than `limit`; a word that is wider is split only when `splitsWords`.
std::vector<Line> BreakLines(const std::vector<ShapedText::Cluster>& text, float limit, bool splitsWords) {
    std::vector<Line> lines;
    Line line, atLastBreak;
    float pen = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char32_t character = i < text.size() ? text[i].character : U'\n';
        line.end = i;
        if (character == '\n') {
            line.width = pen;
        } else {
            if (i > line.begin && MayBreakBetween(text[i - 1].character, character)) atLastBreak = line;
            pen += text[i].advance;
            if (character == ' ') continue;
            const bool hasBreak = atLastBreak.end > line.begin;
            if (pen <= limit || i == line.begin || !(hasBreak || splitsWords)) {
                line.width = pen;
                continue;
            }
            if (hasBreak) line = atLastBreak;
            i = line.end - 1;
        }
        lines.push_back(line);
        line = {.begin = i + 1};
        pen = 0;
    }
    if (lines.size() > 1) KeepWidowCompany(text, lines[lines.size() - 2], lines.back());
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, lines.size() * LINE_HEIGHT};
}

float WidthOf(const std::vector<ShapedText::Cluster>& text) {
    return SizeOf(BreakLines(text, std::numeric_limits<float>::infinity(), false)).x;
}

/// The most whole clusters from the start of `text`, and an ellipsis after them, that are no wider than `limit`.
/// What is kept is shaped again, since the last letter of a joining script takes another form at the end; the
/// ellipsis reads in the direction of what it follows, so that right-to-left text loses its logical end.
ShapedText Shortened(const std::vector<RichCharacter>& text, const ShapedText& whole, Font& font, float limit) {
    const std::vector<ShapedText::Cluster>& clusters = whole.clusters;
    const auto keeping = [&](size_t count) {
        std::vector<RichCharacter> kept(text.begin(), text.begin() + (count > 0 ? clusters[count - 1].textEnd : 0));
        kept.push_back({U'\u2026', count > 0 ? clusters[count - 1].color : std::nullopt});
        return ShapedText::Of(kept, font);
    };
    const float ellipsis = WidthOf(keeping(0).clusters);
    size_t count = 0;
    for (float width = ellipsis; count < clusters.size() && clusters[count].character != '\n'; ++count) {
        width += clusters[count].advance;
        if (width > limit) break;
    }
    const auto dropBlanks = [&] {
        while (count > 0 && clusters[count - 1].character == ' ') --count;
    };
    dropBlanks();
    ShapedText shortened = keeping(count);
    while (count > 0 && WidthOf(shortened.clusters) > limit) {
        --count;
        dropBlanks();
        shortened = keeping(count);
    }
    return shortened;
}

}  // namespace

TextLayout TextLayout::Of(const Request& request) {
    const std::vector<RichCharacter> rich = ParseRichText(request.text);
    ShapedText shaped = ShapedText::Of(rich, *request.font);
    const std::vector<ShapedText::Cluster>& text = shaped.clusters;

    constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    const Vec2 box(request.box.x > 0 ? request.box.x : UNLIMITED, request.box.y > 0 ? request.box.y : UNLIMITED);
    TextLayout layout;
    std::vector<Line> lines;
    const auto fit = [&] {
        for (layout.fontSize = request.fontSize;;
             layout.fontSize = std::max(layout.fontSize * SHRINK_STEP, request.minFontSize)) {
            const bool isSmallest = layout.fontSize <= std::max(request.minFontSize, 1.0F);
            const float width = box.x / layout.fontSize - 2 * request.overhang;
            lines = BreakLines(text, request.wraps ? width : UNLIMITED, isSmallest);
            layout.size = SizeOf(lines) * layout.fontSize;
            // The gap above the first line and below the last may hang over.
            const float inkHeight = layout.size.y - (LINE_HEIGHT - 1) * layout.fontSize;
            if (isSmallest || (layout.size.x <= width * layout.fontSize && inkHeight <= box.y)) return;
        }
    };
    fit();
    const float width = box.x / layout.fontSize - 2 * request.overhang;
    if (request.shortens && !request.wraps && layout.size.x > width * layout.fontSize) {
        // Cut where the smallest size leaves it, then as large again as what is left allows.
        shaped = Shortened(rich, shaped, *request.font, width);
        fit();
        layout.isShortened = true;
    }

    layout.clusters.resize(text.size());
    for (const Line& line : lines) {
        Vec2 pen((layout.size.x - line.width * layout.fontSize) * request.alignment,
                 -(layout.lineCount++ * LINE_HEIGHT + BASELINE) * layout.fontSize);
        for (const size_t i : shaped.VisualOrder(line.begin, line.end)) {
            const float left = pen.x;
            for (const Font::Shaped& shown : text[i].glyphs) {
                layout.glyphs.push_back({shown.glyph, pen + shown.offset * layout.fontSize, text[i].color, i});
                pen.x += shown.glyph.advance * layout.fontSize;
            }
            layout.clusters[i] = {left, pen.x, text[i].level % 2 == 1};
        }
    }
    return layout;
}

}  // namespace glintrove
