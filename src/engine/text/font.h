#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"

namespace glintrove {

/// A typeface of the built-in resources, read from its file when it is first asked for a character. All its measures
/// are fractions of the font size.
class Font {
public:
    /// "main", "traditional" or "simplified": the first falls back on the two Chinese scripts, by default in that
    /// order, and each at last on the emoji. They last as long as the engine. Null when there is no such font.
    static Font* Named(const std::string& name);

    /// One face of the file; a collection holds several. A face of coloured pictures, such as the emoji, holds them
    /// at one `pictureSize` only; they keep their colours and are scaled to the size asked.
    explicit Font(std::string file, int faceIndex = 0, int pictureSize = 0);
    ~Font();

    /// The fonts asked, in order, for a character that this one lacks.
    const std::vector<Font*>& Fallbacks() const { return fallbacks; }
    void SetFallbacks(std::vector<Font*> fonts) { fallbacks = std::move(fonts); }
    /// Asked after the fallbacks, whichever they are.
    void SetLastResort(Font* font) { lastResort = font; }

    /// Its glyphs are drawn in their own colours, not in the text's.
    bool IsColoured() const { return pictureSize > 0; }

    struct Glyph {
        Font* font = nullptr;
        char32_t character = 0;
        float advance = 0;
    };
    /// From this font or a fallback; a question mark when none has it.
    Glyph Find(char32_t character);
    bool CanShow(char32_t character) { return Find(character).character == character; }

    struct Raster {
        /// White, with the glyph's coverage as alpha; a coloured font's own colours.
        Bitmap bitmap;
        /// The pen's place on the baseline, in the bitmap.
        Vec2 origin;
    };
    Raster Rasterize(char32_t character, int pixelSize);

private:
    struct Face;

    /// Negative for a character that this font lacks.
    float OwnAdvance(char32_t character);
    Face& OpenFace();

    std::string file;
    int faceIndex = 0;
    int pictureSize = 0;
    std::unique_ptr<Face> face;
    std::vector<Font*> fallbacks;
    Font* lastResort = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace glintrove
