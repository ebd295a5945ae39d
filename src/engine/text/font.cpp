#include "engine/text/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "engine/render/sdl_surface.h"
#include "engine/scene/shared.h"
#include "platform/paths.h"

namespace glintrove {
namespace {

/// Advances come in whole pixels, so they are measured at a size where that is exact enough.
constexpr int MEASURING_SIZE = 512;
/// The only size at which the emoji are held.
constexpr int EMOJI_SIZE = 109;

struct Fonts {
    Fonts() {
        main.SetFallbacks({&traditional, &simplified});
        for (Font* font : {&main, &traditional, &simplified}) font->SetLastResort(&emoji);
    }

    Font main{"main.ttf"};
    // The collection holds the faces for Japan, Korea, mainland China, Taiwan and Hong Kong, in that order.
    Font traditional{"chinese.ttc", 3};
    Font simplified{"chinese.ttc", 2};
    Font emoji{"emoji.ttf", 0, EMOJI_SIZE};
};

/// The glyph as the font draws it at its current size, and the pen's place in it.
Font::Raster Render(TTF_Font* font, char32_t character) {
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    Bitmap bitmap = ToBitmap(SdlSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
    const Vec2 origin(std::max(-left, 0), bitmap.Height() - std::max(TTF_FontAscent(font), top));
    return {std::move(bitmap), origin};
}

}  // namespace

struct Font::Face {
    Face(const std::filesystem::path& file, int index) {
        TTF_Init();
        font = TTF_OpenFontIndex(file.c_str(), size, index);
        if (!font) {
            TTF_Quit();
            throw std::runtime_error("Cannot open the font " + file.string());
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* AtSize(int pixels) {
        if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font, pixels);
        return font;
    }
    /// Setting the size lets go of the glyphs that SDL_ttf keeps, up to 256 of them.
    void DropRendered() { TTF_SetFontSize(font, size); }

    TTF_Font* font = nullptr;
    int size = MEASURING_SIZE;
};

Font* Font::Named(const std::string& name) {
    Fonts& fonts = Shared<Fonts>();
    if (name == "main") return &fonts.main;
    if (name == "traditional") return &fonts.traditional;
    return name == "simplified" ? &fonts.simplified : nullptr;
}

Font::Font(std::string file, int faceIndex, int pictureSize)
    : file(std::move(file)), faceIndex(faceIndex), pictureSize(pictureSize) {}

Font::~Font() = default;

Font::Glyph Font::Find(char32_t character) {
    if (const float advance = OwnAdvance(character); advance >= 0) return {this, character, advance};
    for (Font* fallback : fallbacks) {
        if (const float advance = fallback->OwnAdvance(character); advance >= 0) return {fallback, character, advance};
    }
    if (lastResort) {
        if (const float advance = lastResort->OwnAdvance(character); advance >= 0)
            return {lastResort, character, advance};
    }
    return {this, '?', OwnAdvance('?')};
}

float Font::OwnAdvance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, -1.0F);
    const int measuredAt = IsColoured() ? pictureSize : MEASURING_SIZE;
    int advance = 0;
    if (isNew && TTF_GlyphIsProvided32(OpenFace().font, character) &&
        TTF_GlyphMetrics32(face->AtSize(measuredAt), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = static_cast<float>(advance) / static_cast<float>(measuredAt);
    }
    return entry->second;
}

Font::Raster Font::Rasterize(char32_t character, int pixelSize) {
    if (!IsColoured()) return Render(OpenFace().AtSize(pixelSize), character);
    Raster picture = Render(OpenFace().AtSize(pictureSize), character);
    // A picture takes 70 KB, and the atlas keeps its own copy.
    face->DropRendered();
    if (picture.bitmap.Width() == 0 || picture.bitmap.Height() == 0) return picture;
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(pictureSize);
    Bitmap scaled = picture.bitmap.Scaled(std::max(RoundToInt(picture.bitmap.Width() * scale), 1),
                                          std::max(RoundToInt(picture.bitmap.Height() * scale), 1));
    const Vec2 origin = picture.origin * scaled.Size() / picture.bitmap.Size();
    return {std::move(scaled), origin};
}

Font::Face& Font::OpenFace() {
    if (!face) face = std::make_unique<Face>(ContentFolder() / "resources/fonts" / file, faceIndex);
    return *face;
}

}  // namespace glintrove
