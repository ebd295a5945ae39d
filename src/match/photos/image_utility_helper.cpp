#include "match/photos/image_utility_helper.h"

#include <bit>
#include <unordered_set>

namespace glintrove::ImageUtilityHelper {
namespace {

constexpr size_t FLAT_AREA_COLOURS = 1800;
/// A pixel has plainly changed when its three channels differ by this much together.
constexpr int PLAIN_CHANGE = 60;
constexpr float LEAST_CHANGED_SHARE = 0.12F;
constexpr int SAMPLE_STEP = 3;

Bitmap Patch(const NetRect& rect, const Bitmap& photo) {
    return photo.Crop(static_cast<int>(std::floor(rect.xMin)) + photo.Width() / 2,
                      static_cast<int>(std::floor(rect.yMin)) + photo.Height() / 2, static_cast<int>(rect.width),
                      static_cast<int>(rect.height));
}

bool PlainlyDiffer(const Bitmap& before, const Bitmap& after) {
    float samples = 0;
    float changed = 0;
    for (int y = 0; y < before.Height(); y += SAMPLE_STEP) {
        for (int x = 0; x < before.Width(); x += SAMPLE_STEP) {
            const Pixel a = before.At(x, y);
            const Pixel b = after.At(x, y);
            ++samples;
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= PLAIN_CHANGE) ++changed;
        }
    }
    return changed >= samples * LEAST_CHANGED_SHARE;
}

/// A soft violet spot, which shows on the greys that have no hue to shift.
Bitmap Stained(Bitmap patch) {
    constexpr Color STAIN = Color::Hex(0x9a3cff);
    for (int y = 0; y < patch.Height(); ++y) {
        for (int x = 0; x < patch.Width(); ++x) {
            const float radius = glm::length((Vec2(x, y) + 0.5F) / patch.Size() * 2.0F - 1.0F);
            const float strength = 0.4F * (1 - glm::smoothstep(0.6F, 1.0F, radius));
            patch.At(x, y) = Pixel::From(Lerp(patch.At(x, y).ToColor(), STAIN, strength));
        }
    }
    return patch;
}

}  // namespace

bool CheckTexturePixels(const NetRect& rect, const Bitmap& photo) {
    const Bitmap patch = Patch(rect, photo);
    std::unordered_set<uint32_t> colours;
    for (const Pixel pixel : patch.Pixels()) {
        colours.insert(std::bit_cast<uint32_t>(pixel));
        if (colours.size() > FLAT_AREA_COLOURS) return true;
    }
    return false;
}

Bitmap VisiblyFiltered(const NetRect& rect, const Bitmap& photo, PictureFilter filter) {
    const Bitmap patch = Patch(rect, photo);
    for (const PictureFilter attempt : {filter, PictureFilter::HueShift}) {
        Bitmap filtered = ApplyFilter(patch, attempt);
        if (PlainlyDiffer(patch, filtered)) return filtered;
    }
    return Stained(patch);
}

}  // namespace glintrove::ImageUtilityHelper
