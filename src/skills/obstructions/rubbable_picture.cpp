/*
 * Turns rubbing into holes in a picture and counts what is left. Awake derives the disc's radius,
 * the allowed remainder and the number of visible pixels from the texture, so it must run before
 * the first Rub. Rub clears pixels and lowers the count that IsRubbedOff compares with the
 * remainder.
 */
#include "skills/obstructions/rubbable_picture.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"

namespace glintrove {
namespace {

/// The least radius, and the least tolerance.
constexpr int FEW_PIXELS = 4;
/// One pixel in this many may be left.
constexpr int TOLERANCE_DIVISOR = 200;

bool IsOpaque(const Pixel& pixel) {
    constexpr uint8_t A_TENTH = 25;
    return pixel.a > A_TENTH;
}

}  // namespace

void RubbablePicture::Awake() {
    Sprite& sprite = Get<Image>()->sprite;
    sprite.texture = texture = std::make_shared<Texture>(sprite.texture->Pixels());
    const int area = texture->Pixels().Width() * texture->Pixels().Height();
    // A picture of 200 by 200 at scale 1 with a divisor of 5000 gets a radius of 40000 / 5000 = 8,
    // and a tolerance of 40000 / 200 = 200.
    radius =
        std::max(FEW_PIXELS, static_cast<int>(static_cast<float>(area) * GetObject().localScale.x) / radiusDivisor);
    tolerance = std::max(FEW_PIXELS, area / TOLERANCE_DIVISOR);
    opaqueCount = static_cast<int>(std::ranges::count_if(texture->Pixels().Pixels(), IsOpaque));
}

void RubbablePicture::Rub(Vec2 canvasPoint) {
    const Object& object = GetObject();
    if (!object.ContainsCanvasPoint(canvasPoint)) return;
    const Rect rect = object.LocalRect();
    const glm::ivec2 centre((object.CanvasToLocal(canvasPoint) - rect.Min()) / rect.Size() * texture->Size());
    const glm::ivec2 last = glm::ivec2(texture->Size()) - 1;

    const int bottom = std::max(centre.y - radius, 0);
    Bitmap& pixels = texture->EditRows(bottom, std::min(centre.y + radius, last.y) - bottom + 1);
    for (int x = std::max(centre.x - radius, 0); x <= std::min(centre.x + radius, last.x); ++x) {
        // With radius 5, a column 3 away from the centre is cleared 4 rows up and down.
        const auto reach = static_cast<int>(std::ceil(std::sqrt(radius * radius - (x - centre.x) * (x - centre.x))));
        for (int y = std::max(centre.y - reach, 0); y <= std::min(centre.y + reach, last.y); ++y) {
            Pixel& pixel = pixels.At(x, y);
            // Tested before the alpha is cleared, so that a pixel rubbed twice counts once.
            if (IsOpaque(pixel)) --opaqueCount;
            pixel.a = 0;
        }
    }
}

}  // namespace glintrove
