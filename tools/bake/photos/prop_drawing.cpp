/*
 * Paints a prop into a bitmap: first what lies at its foot, a shadow or a ring on water, then its
 * emoji, scaled, tilted, mirrored and perhaps recoloured. DrawProp walks the pixels of the prop's
 * cell and maps each back into the glyph, where Coverage averages samples. Since placement keeps
 * cells from overlapping, a prop looks the same whatever the order of drawing, and a piece can be
 * tried without its neighbours.
 */
#include "bake/graphics/emoji.h"
#include "bake/photos/props.h"
#include "engine/math.h"

namespace glintrove::bake {
namespace {

constexpr int SAMPLES = 4;

// Mixes by the alpha of `over` and leaves that of `under` alone. The clamp is needed because a
// turned hue can leave the range from 0 to 1.
void Blend(Pixel& under, const Color& over) {
    const auto mix = [&](uint8_t& channel, float value) {
        channel = static_cast<uint8_t>(RoundToInt(Lerp<float>(channel, Clamp01(value) * 255, over.a)));
    };
    mix(under.r, over.r);
    mix(under.g, over.g);
    mix(under.b, over.b);
}

/// Turns a colour about the axis of the greys.
Color TurnHue(const Color& color, float degrees) {
    // Rodrigues' rotation formula. Greys lie on the axis and stay as they are; 120 degrees take
    // pure red (1, 0, 0) to pure green (0, 1, 0).
    const Vec3 axis = glm::normalize(Vec3(1)), rgb(color.r, color.g, color.b);
    const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
    const Vec3 turned = rgb * cosine + glm::cross(axis, rgb) * sine + axis * glm::dot(axis, rgb) * (1 - cosine);
    return {turned.r, turned.g, turned.b, color.a};
}

/// The average of the glyph over one pixel of the photo.
Color Coverage(const Bitmap& glyph, const Affine& toGlyph, Vec2 pixel) {
    Color sum = CLEAR;
    for (int sample = 0; sample < SAMPLES * SAMPLES; ++sample) {
        const glm::ivec2 step(sample % SAMPLES, sample / SAMPLES);
        const Vec2 at = toGlyph(pixel + (Vec2(step) + 0.5F) / float{SAMPLES});
        if (at.x < 0 || at.y < 0 || at.x >= glyph.width || at.y >= glyph.height) continue;
        const Pixel& texel = glyph.At(static_cast<int>(at.x), static_cast<int>(at.y));
        // Weighted by alpha, so the hidden colour of transparent texels does not darken the edges.
        sum = sum + Color::Bytes(texel.r, texel.g, texel.b) * (texel.a / 255.0F);
    }
    // Dividing by the summed alpha undoes the weighting. Eight opaque red samples of sixteen give
    // full red at alpha 0.5; samples outside the glyph count as transparent.
    return sum.a > 0 ? (sum * (1 / sum.a)).WithA(sum.a / (SAMPLES * SAMPLES)) : CLEAR;
}

/// What lies under a prop at a place given in prop sizes from its middle.
Color Footing(Zone::Kind kind, Vec2 place) {
    // The distance from the middle of a flat ellipse near the prop's foot, 1 being its rim. Water
    // fades out towards the middle too, which leaves a ring.
    const float distance =
        glm::length((place - Vec2(0, 0.43F)) / Vec2(kind == Zone::Kind::Water ? 0.52F : 0.42F, 0.095F));
    const float inside = 1 - glm::smoothstep(0.75F, 1.0F, distance);
    if (kind == Zone::Kind::Water) return WHITE.WithA(0.5F * inside * glm::smoothstep(0.3F, 0.8F, distance));
    return Color::Hex(0x1a1033).WithA(kind == Zone::Kind::Ground || kind == Zone::Kind::Shelf ? 0.24F * inside : 0);
}

}  // namespace

void DrawProp(Bitmap& picture, glm::vec2 origin, const Prop& prop) {
    if (!prop.isPresent) return;
    const Bitmap glyph = EmojiBitmap(prop.emoji);
    const Area ink = glyph.VisibleArea();
    // A glyph that is wider than high still has its feet on the ground.
    const bool hasFeet = Footing(prop.zone->kind, {0, 0.5F}).a > 0;
    // The point of the glyph that lands on the prop's centre. With feet it is chosen so that the
    // lowest ink lies 0.48 of the prop's size below the centre, however much empty space the glyph
    // has there.
    const Vec2 middle(EMOJI_SIZE / 2, hasFeet ? ink.y + ink.height - EMOJI_SIZE * 0.48F : EMOJI_SIZE / 2.0F);
    const Vec2 scale = Vec2(prop.isMirrored ? -1 : 1, 1) * prop.size / float{EMOJI_SIZE};
    // The inverse leads from the photo to the glyph, so no pixel of an enlarged prop is missed. It
    // takes the centre to (0, 0), which the next line moves to `middle`.
    Affine toGlyph = Affine::From(prop.centre, {0, 0, prop.tiltDegrees}, scale).Inverse();
    toGlyph.origin += middle;

    const Area cell = prop.Cell();
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
            const glm::ivec2 target = glm::ivec2(x, y) - glm::ivec2(origin);
            if (target.x < 0 || target.y < 0 || target.x >= picture.width || target.y >= picture.height) continue;
            Pixel& pixel = picture.At(target.x, target.y);
            Blend(pixel, Footing(prop.zone->kind, (Vec2(x, y) + 0.5F - prop.centre) / prop.size));
            // Takes the pixel's corner, as Coverage adds the offsets of its samples itself. Only
            // the glyph's hue is turned, never the footing's.
            const Color color = Coverage(glyph, toGlyph, {x, y});
            if (color.a > 0) Blend(pixel, prop.hueDegrees == 0 ? color : TurnHue(color, prop.hueDegrees));
        }
    }
}

}  // namespace glintrove::bake
