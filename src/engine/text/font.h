#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"

namespace glintrove {

/// A typeface of the built-in resources, read from its file when it is first asked for a character. All its measures
/// are fractions of the font size.
class Font {
public:
    /// "main", "traditional" or "simplified": the first falls back on the two Chinese scripts, by default in that
    /// order, and each at last on the faces of the other scripts that players write and then on the emoji. They last
    /// as long as the engine. Null when there is no such font.
    static Font* Named(const std::string& name);
    /// The face of coloured pictures that every font falls back on last.
    static Font* Emoji();

    /// One face of the file; a collection holds several. A face of coloured pictures, such as the emoji, holds them
    /// at one `pictureSize` only; they keep their colours and are scaled to the size asked.
    explicit Font(std::string file, int faceIndex = 0, int pictureSize = 0);
    ~Font();

    /// The fonts asked, in order, for a character that this one lacks.
    const std::vector<Font*>& Fallbacks() const { return fallbacks; }
    void SetFallbacks(std::vector<Font*> fonts) { fallbacks = std::move(fonts); }
    /// Asked in order after the fallbacks, whichever they are.
    void SetLastResorts(std::vector<Font*> fonts) { lastResorts = std::move(fonts); }
    /// This font, its fallbacks and its last resorts, in the order they are asked.
    std::vector<Font*> Chain();

    /// Its glyphs are drawn in their own colours, not in the text's.
    bool IsColoured() const { return pictureSize > 0; }

    struct Glyph {
        Font* font = nullptr;
        /// The first character of what the glyph shows.
        char32_t character = 0;
        /// The font's own number for the glyph.
        uint32_t index = 0;
        float advance = 0;
    };
    /// The glyph of one character alone, from this font or a fallback; a question mark when none has it.
    Glyph Find(char32_t character);
    bool CanShow(char32_t character) { return Find(character).character == character; }
    /// Whether this font itself has a glyph for the character.
    bool Has(char32_t character);

    struct Shaped {
        Glyph glyph;
        /// Where the glyph lies from the pen.
        Vec2 offset;
        /// The place in the text of the first character that it shows.
        size_t cluster = 0;
    };
    /// `text[begin, end)` as the font draws it, its glyphs from left to right; the rest of `text` is what lies around.
    /// A character that shows nothing, such as a joiner, gives no glyph.
    std::vector<Shaped> Shape(std::u32string_view text, size_t begin, size_t end, bool isRightToLeft);

    struct Raster {
        /// White, with the glyph's coverage as alpha; a coloured font's own colours.
        Bitmap bitmap;
        /// The pen's place on the baseline, in the bitmap.
        Vec2 origin;
    };
    Raster Rasterize(uint32_t index, int pixelSize);

private:
    struct Face;

    Face& OpenFace();
    /// The font's own glyph for the character; none when it lacks it.
    std::optional<Glyph> Own(char32_t character);

    std::string file;
    int faceIndex = 0;
    int pictureSize = 0;
    std::unique_ptr<Face> face;
    std::vector<Font*> fallbacks;
    std::vector<Font*> lastResorts;
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
};

}  // namespace glintrove
