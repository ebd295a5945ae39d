#include "engine/text/glyph_atlas.h"

#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace glintrove {
namespace {

// Pages are small, so that a screen with few texts holds little, here and in the display's copy, and the atlas grows
// by little at a time; the display packs them beside the small pictures, so that text and icons draw together. A
// larger glyph has a page of its own.
constexpr int PAGE_SIDE = 256;
constexpr int MOST_PAGES = 64;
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

/// The `ink` of `glyph` grown by `radius` pixels, with a blank pixel all around. Each pixel of the glyph covers a disc
/// around it, fully out to where its coverage runs out and then fading over a pixel.
Bitmap Grown(const Bitmap& glyph, const Rect& ink, int radius) {
    const int margin = radius + 1, left = RoundToInt(ink.x), bottom = RoundToInt(ink.y);
    Bitmap grown(RoundToInt(ink.width) + 2 * margin, RoundToInt(ink.height) + 2 * margin, BLANK);
    const auto isSolid = [&](int x, int y) { return glyph.Contains(x, y) && glyph.At(x, y).a == 255; };
    const float reach = static_cast<float>(radius) + 1;
    // How far each offset of the disc's right half lies from its middle, a row of `radius + 1` for each offset up.
    std::vector<float> distances;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = 0; dx <= radius; ++dx) distances.push_back(glm::length(Vec2(dx, dy)));
    }
    // The discs overlap far more than they fade, so their fully covered middles are only marked here, as runs that
    // start and end in each row, and filled once at the end.
    const int width = grown.Width();
    std::vector<int> runEdges(static_cast<size_t>(width + 1) * grown.Height());

    for (int y = bottom; y < bottom + ink.height; ++y) {
        for (int x = left; x < left + ink.width; ++x) {
            const float coverage = glyph.At(x, y).a / 255.0F;
            if (coverage == 0) continue;
            const int centreX = x - left + margin, centreY = y - bottom + margin;
            const auto cover = [&](int row, int dx, float distance) {
                uint8_t& alpha = grown.At(centreX + dx, row).a;
                const float amount = Clamp01(static_cast<float>(radius) + coverage - distance);
                alpha = std::max(alpha, static_cast<uint8_t>(amount * 255));
            };
            // Inside the glyph, the neighbours' discs reach further than this pixel's own.
            if (isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1)) {
                cover(centreY, 0, 0);
                continue;
            }
            // A pixel more than one short of where the coverage runs out is surely covered fully.
            const float full = static_cast<float>(radius) + coverage - 2;
            for (int dy = -radius; dy <= radius; ++dy) {
                const int row = centreY + dy;
                const float rest = full * full - static_cast<float>(dy * dy);
                const int solid = full > 0 && rest >= 0 ? static_cast<int>(std::sqrt(rest)) : -1;
                if (solid >= 0) {
                    int* const edges = &runEdges[static_cast<size_t>(row) * (width + 1)];
                    ++edges[centreX - solid];
                    --edges[centreX + solid + 1];
                }
                const float* const rowDistances = &distances[static_cast<size_t>(dy + radius) * (radius + 1)];
                for (int dx = solid + 1; dx <= radius; ++dx) {
                    const float distance = rowDistances[dx];
                    if (distance >= reach) break;
                    cover(row, dx, distance);
                    if (dx != 0) cover(row, -dx, distance);
                }
            }
        }
    }

    for (int row = 0; row < grown.Height(); ++row) {
        const int* const edges = &runEdges[static_cast<size_t>(row) * (width + 1)];
        for (int x = 0, runs = 0; x < width; ++x) {
            runs += edges[x];
            if (runs > 0) grown.At(x, row).a = 255;
        }
    }
    return grown;
}

/// The `ink` of a coloured glyph as it is, with a pixel all around as `Grown` leaves it.
Bitmap Framed(const Bitmap& glyph, const Rect& ink) {
    const int left = RoundToInt(ink.x) - 1, bottom = RoundToInt(ink.y) - 1;
    Bitmap framed(RoundToInt(ink.width) + 2, RoundToInt(ink.height) + 2, BLANK);
    for (int y = 0; y < framed.Height(); ++y) {
        for (int x = 0; x < framed.Width(); ++x) {
            if (glyph.Contains(left + x, bottom + y)) framed.At(x, y) = glyph.At(left + x, bottom + y);
        }
    }
    return framed;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font::Glyph& glyph, int pixelSize, int outlinePixels) {
    const uint64_t key = uint64_t{glyph.index} << 32 | uint64_t(pixelSize) << 16 | uint64_t(outlinePixels);
    const auto [place, isNew] = entries[glyph.font].try_emplace(key);
    Entry& entry = place->second;
    if (!isNew) return entry;

    const Font::Raster raster = glyph.font->Rasterize(glyph.index, pixelSize);
    const Rect ink = InkOf(raster.bitmap);
    if (ink.IsEmpty()) return entry;
    // An outline is the glyph's shape only, drawn in the outline's colour.
    const bool keepsColours = glyph.font->IsColoured() && outlinePixels == 0;
    entry.sprite = Pack(keepsColours ? Framed(raster.bitmap, ink) : Grown(raster.bitmap, ink, outlinePixels));
    const Vec2 min = ink.Min() - raster.origin - (outlinePixels + 1.0F);
    entry.bounds = Rect::Between(min / float(pixelSize), (min + entry.sprite.region.Size()) / float(pixelSize));
    return entry;
}

Sprite GlyphAtlas::Pack(const Bitmap& bitmap) {
    const int side = page ? RoundToInt(page->Size().x) : 0;
    if (shelfX + bitmap.Width() > side) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (!page || shelfY + bitmap.Height() > side || bitmap.Width() > side) {
        const int newSide = std::max({PAGE_SIDE, bitmap.Width(), bitmap.Height()});
        page = std::make_shared<Texture>(Bitmap(newSide, newSide, BLANK));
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
    if (pageCount > MOST_PAGES) StartAfresh();
}

void GlyphAtlas::StartAfresh() {
    entries.clear();
    page.reset();
    pageCount = 0;
    ++generation;
}

}  // namespace glintrove
