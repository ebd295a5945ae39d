#pragma once

#include "engine/text/font.h"

namespace glintrove {

/// Rich text broken into lines and fitted into a box.
struct TextLayout {
    struct Request {
        std::string text;
        Font* font = nullptr;
        float fontSize = 0;
        /// The size down to which the text may shrink in order to fit.
        float minFontSize = 0;
        /// An axis of zero or less sets no limit.
        Vec2 box;
        /// 0 for lines that are flush left, 1 for flush right.
        float alignment = 0;
        bool wraps = false;
        /// A line that is still too wide at the smallest size keeps as many whole clusters from its start as fit
        /// and ends in an ellipsis. Only for text that does not wrap.
        bool shortens = false;
        /// How far what is drawn reaches beyond the letters on either side, such as an outline, in fractions of the
        /// font size; the box holds that too.
        float overhang = 0;
    };

    struct PlacedGlyph {
        Font::Glyph glyph;
        /// The pen's place on the baseline, from the top left of the text.
        Vec2 pen;
        std::optional<Color> color;
        /// The grapheme cluster of the text that it draws, counted in the text's own order.
        size_t cluster = 0;
    };

    /// Where a grapheme cluster is drawn on its line, from the left of the text.
    struct PlacedCluster {
        float left = 0, right = 0;
        /// It is read from right to left, so that what comes after it in the text stands to its left.
        bool isRightToLeft = false;
    };

    static TextLayout Of(const Request& request);

    std::vector<PlacedGlyph> glyphs;
    /// In the text's own order, one for each grapheme cluster; when shortened, for those drawn and the ellipsis.
    std::vector<PlacedCluster> clusters;
    bool isShortened = false;
    float fontSize = 0;
    Vec2 size;
    int lineCount = 0;
};

}  // namespace glintrove
