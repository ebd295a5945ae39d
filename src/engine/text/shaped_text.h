#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace glintrove {

/// Rich text as its fonts draw it, in what a reader takes for characters: each grapheme cluster from the first face
/// of the font's chain that shows all of it, an emoji sequence from the emoji, and each run of one face and one
/// script shaped as a whole, so that marks sit on their letters and joining scripts join.
struct ShapedText {
    struct Cluster {
        /// Its first character; a line break is a cluster of its own.
        char32_t character = 0;
        float advance = 0;
        std::optional<Color> color;
        /// Odd where it reads from right to left.
        int level = 0;
        /// Just past its last character in the text that was shaped, counting what shows nothing.
        size_t textEnd = 0;
        /// From left to right, placed from the pen; none for what shows nothing.
        std::vector<Font::Shaped> glyphs;
    };

    static ShapedText Of(const std::vector<RichCharacter>& text, Font& font);

    /// The clusters `[begin, end)` of one line in the order in which they are drawn from left to right.
    std::vector<size_t> VisualOrder(size_t begin, size_t end) const;

    std::vector<Cluster> clusters;
};

}  // namespace glintrove
