/*
 * Makes a filtered copy of a picture pixel by pixel, leaving the source as it was. Grey,
 * silhouette and noise replace the colour outright and keep the alpha. The others take their
 * colour from `Patch`, which mostly reads the source at a displaced place, and are then blended
 * back into the original towards the rim.
 */
#include "engine/render/picture_filter.h"

#include "engine/scene/random.h"

namespace glintrove {
namespace {

/// Places in a picture run from -1 to 1 on both axes.
Color Sample(const Bitmap& picture, Vec2 place) {
    // Pixel centres lie at halves. In a picture 4 wide, place 0 gives 1.5, an even mix of pixels 1
    // and 2.
    const Vec2 at = (place + 1.0F) / 2.0F * picture.Size() - 0.5F;
    const Vec2 corner = glm::floor(at), weight = at - corner;
    const auto row = [&](int y) {
        const int x = static_cast<int>(corner.x);
        return Lerp(picture.Clamped(x, y).ToColor(), picture.Clamped(x + 1, y).ToColor(), weight.x);
    };
    return Lerp(row(static_cast<int>(corner.y)), row(static_cast<int>(corner.y) + 1), weight.y);
}

Color Patch(const Bitmap& picture, PictureFilter filter, Vec2 place, const Color& own) {
    constexpr float SWIRL_DEGREES = 260, MOSAIC_TILES = 4.5F;
    // Depth is 1 in the middle and 0 from radius 1 outwards, so swirl and bulge leave the corners
    // alone.
    const float radius = glm::length(place), depth = std::max(1 - radius, 0.0F);
    switch (filter) {
        case PictureFilter::HueShift: return {own.b, own.r, own.g, own.a};
        case PictureFilter::Negative: return {1 - own.r, 1 - own.g, 1 - own.b, own.a};
        case PictureFilter::Swirl:
            return Sample(picture, Affine::From({}, {0, 0, depth * SWIRL_DEGREES}, Vec2(1))(place));
        // Reads nearer the middle, which magnifies it: radius 0.5 reads from 0.325.
        case PictureFilter::Bulge: return Sample(picture, place * (1 - 0.7F * depth));
        case PictureFilter::Mirror: return Sample(picture, {-place.x, place.y});
        // Mosaic: 0.3 becomes 1.35, rounds to 1 and reads from 0.222, as does its whole tile.
        default: return Sample(picture, glm::round(place * MOSAIC_TILES) / MOSAIC_TILES);
    }
}

}  // namespace

Bitmap ApplyFilter(const Bitmap& picture, PictureFilter filter) {
    if (filter == PictureFilter::None) return picture;

    Bitmap result(picture.Width(), picture.Height());
    Random random;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Color color = picture.At(x, y).ToColor();
            const auto grey = [&](float level) { return Color{level, level, level, color.a}; };
            if (filter == PictureFilter::Grey) {
                color = grey(0.3F * color.r + 0.59F * color.g + 0.11F * color.b);
            } else if (filter == PictureFilter::Silhouette) {
                color = grey(1);
            } else if (filter == PictureFilter::Noise) {
                color = grey(random.Value());
            } else {
                const Vec2 place = (Vec2(x, y) + 0.5F) / picture.Size() * 2.0F - 1.0F;
                // All filter up to radius 0.75, half at 0.875, all original from 1.
                color =
                    Lerp(Patch(picture, filter, place, color), color, glm::smoothstep(0.75F, 1.0F, glm::length(place)));
            }
            result.At(x, y) = Pixel::From(color);
        }
    }
    return result;
}

}  // namespace glintrove
