#include "match/photos/image_utility_helper.h"

#include <bit>
#include <unordered_set>

namespace glintrove::ImageUtilityHelper {
namespace {

constexpr size_t FLAT_AREA_COLOURS = 1800;
/// A pixel has plainly changed when its three channels differ by this much together.
constexpr int PLAIN_CHANGE = 60;
constexpr float LEAST_CHANGED_SHARE = 0.12F;
/// A patch shows detail when this share of it differs from what lies so many pixels further on.
constexpr float DETAILED_SHARE = 0.3F;
constexpr float DETAIL_SIZE = 14;
constexpr int SAMPLE_STEP = 3;

Bitmap Patch(const NetRect& rect, const Bitmap& photo) {
    return photo.Crop(static_cast<int>(std::floor(rect.xMin)) + photo.Width() / 2,
                      static_cast<int>(std::floor(rect.yMin)) + photo.Height() / 2, static_cast<int>(rect.width),
                      static_cast<int>(rect.height));
}

bool PlainlyDiffer(const Bitmap& before, const Bitmap& after, float leastShare) {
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
    return changed >= samples * leastShare;
}

/// Takes the patch part of the way towards `target`: most in its middle, and not at all at its edge.
template <class Target>
Bitmap Toned(Bitmap patch, float strength, Target target) {
    for (int y = 0; y < patch.Height(); ++y) {
        for (int x = 0; x < patch.Width(); ++x) {
            const float radius = glm::length((Vec2(x, y) + 0.5F) / patch.Size() * 2.0F - 1.0F);
            const Color own = patch.At(x, y).ToColor();
            patch.At(x, y) = Pixel::From(Lerp(own, target(own), strength * (1 - glm::smoothstep(0.4F, 1.0F, radius))));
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

bool ShowsDetail(const NetRect& rect, const Bitmap& photo) {
    const NetRect beside{rect.xMin + DETAIL_SIZE, rect.yMin + DETAIL_SIZE, rect.width, rect.height};
    return PlainlyDiffer(Patch(rect, photo), Patch(beside, photo), DETAILED_SHARE) && CheckTexturePixels(rect, photo);
}

Bitmap VisiblyFiltered(const NetRect& rect, const Bitmap& photo, PictureFilter filter) {
    const Bitmap patch = Patch(rect, photo);
    Bitmap filtered = ApplyFilter(patch, filter);
    if (PlainlyDiffer(patch, filtered, LEAST_CHANGED_SHARE)) return filtered;

    filtered = Toned(patch, 0.45F, [](const Color& own) { return Color{own.b, own.r, own.g, own.a}; });
    if (PlainlyDiffer(patch, filtered, LEAST_CHANGED_SHARE)) return filtered;
    // Greys have no hue to shift.
    return Toned(patch, 0.3F, [](const Color& /*own*/) { return Color::Hex(0x9a3cff); });
}

}  // namespace glintrove::ImageUtilityHelper
