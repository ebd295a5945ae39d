#include "engine/text/glyph_atlas.h"

#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace glintrove {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MOST_PAGES = 4;
constexpr Pixel BLANK{255, 255, 255, 0};

Rect InkOf(const Bitmap& bitmap) {
    Vec2 min = bitmap.Size(), max;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            min = glm::min(min, Vec2(x, y));
            max = glm::max(max, Vec2(x + 1, y + 1));
        }
    }
    return Rect::Between(min, max);
}

/// The `ink` of `glyph` grown by `radius` pixels, with a blank pixel all around.
Bitmap Grown(const Bitmap& glyph, const Rect& ink, int radius) {
    const int margin = radius + 1, left = RoundToInt(ink.x), bottom = RoundToInt(ink.y);
    Bitmap grown(RoundToInt(ink.width) + 2 * margin, RoundToInt(ink.height) + 2 * margin, BLANK);
    const auto isSolid = [&](int x, int y) { return glyph.Contains(x, y) && glyph.At(x, y).a == 255; };
    // The offsets that a pixel of full coverage still reaches, with their distances, the centre first.
    struct Offset {
        int dx, dy;
        float distance;
    };
    std::vector<Offset> disc{{0, 0, 0}};
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float distance = glm::length(Vec2(dx, dy));
            if ((dx != 0 || dy != 0) && distance < radius + 1) disc.push_back({dx, dy, distance});
        }
    }

    for (int y = bottom; y < bottom + ink.height; ++y) {
        for (int x = left; x < left + ink.width; ++x) {
            const float coverage = glyph.At(x, y).a / 255.0F;
            if (coverage == 0) continue;
            const bool isInside = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            for (const Offset& offset : std::span(disc).first(isInside ? 1 : disc.size())) {
                const float cover = Clamp01(radius + coverage - offset.distance);
                uint8_t& alpha = grown.At(x - left + margin + offset.dx, y - bottom + margin + offset.dy).a;
                alpha = std::max(alpha, static_cast<uint8_t>(cover * 255));
            }
        }
    }
    return grown;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font::Glyph& glyph, int pixelSize, int outlinePixels) {
    const uint64_t key = uint64_t{glyph.character} << 32 | uint64_t(pixelSize) << 16 | uint64_t(outlinePixels);
    const auto [place, isNew] = entries[glyph.font].try_emplace(key);
    Entry& entry = place->second;
    if (!isNew) return entry;

    const Font::Raster raster = glyph.font->Rasterize(glyph.character, pixelSize);
    const Rect ink = InkOf(raster.bitmap);
    if (ink.IsEmpty()) return entry;
    entry.sprite = Pack(Grown(raster.bitmap, ink, outlinePixels));
    const Vec2 min = ink.Min() - raster.origin - (outlinePixels + 1.0F);
    entry.bounds = Rect::Between(min / float(pixelSize), (min + entry.sprite.region.Size()) / float(pixelSize));
    return entry;
}

Sprite GlyphAtlas::Pack(const Bitmap& bitmap) {
    if (shelfX + bitmap.Width() > PAGE_SIDE) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (!page || shelfY + bitmap.Height() > PAGE_SIDE) {
        page = std::make_shared<Texture>(Bitmap(PAGE_SIDE, PAGE_SIDE, BLANK));
        ++pageCount;
        shelfX = shelfY = shelfHeight = 0;
    }

    Bitmap& pixels = page->EditRows(shelfY, bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y)
        std::copy_n(&bitmap.At(0, y), bitmap.Width(), &pixels.At(shelfX, shelfY + y));
    const Vec2 corner(shelfX, shelfY);
    shelfX += bitmap.Width();
    shelfHeight = std::max(shelfHeight, bitmap.Height());
    return {page, Rect::Between(corner, corner + bitmap.Size())};
}

void GlyphAtlas::ResetWhenCrowded() {
    if (pageCount <= MOST_PAGES) return;
    entries.clear();
    page.reset();
    pageCount = 0;
    ++generation;
}

}  // namespace glintrove
