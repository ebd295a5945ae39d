/*
 * Draws a sprite or a solid colour over a component's rectangle, fitted, partly filled, cut round
 * or sliced by its border. Draw settles the filter and blend, hands the shape to DrawShape, and
 * has the same shape drawn again in white when it flashes or gleams. DrawShape derives two
 * rectangles, one that places the picture and one that bounds what shows of it, then gives the
 * painter a quad, a fan outline or sliced cells.
 */
#include "engine/widgets/image.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

Sprite Filtered(Sprite sprite, PictureFilter filter) {
    // An empty sprite passes through, since it has no texture to filter.
    if (sprite) sprite.texture = sprite.texture->Filtered(filter);
    return sprite;
}

float Gleam() {
    constexpr double PERIOD = 1.4;
    const auto phase = static_cast<float>(std::fmod(Time::RealNow(), PERIOD) / PERIOD);
    // The clamp drops the sine's negative half: the light peaks at 0.55 after 0.35 seconds, is
    // gone by 0.7 and stays dark until 1.4.
    return 0.55F * std::max(std::sin(phase * 2 * PI), 0.0F);
}

std::vector<Vec2> Sector(const Rect& rect, float share, float direction) {
    // A point for every eighth of a turn falls on the corners and the middles of the sides.
    const auto rim = [&](float turn) {
        const Vec2 ray(direction * std::sin(turn * 2 * PI), std::cos(turn * 2 * PI));
        // Dividing by twice the longer part puts the ray on the square's edge: clockwise, an
        // eighth of a turn gives (0.5, 0.5), the top right corner.
        return rect.At(0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    std::vector<Vec2> outline{rect.Centre()};
    for (int eighth = 0; eighth < share * 8; ++eighth) outline.push_back(rim(eighth / 8.0F));
    outline.push_back(rim(share));
    return outline;
}

std::vector<Vec2> Rounded(const Rect& rect, float radius) {
    constexpr int STEPS = 8;
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    std::vector<Vec2> outline;
    float start = 0;
    // The corners run anticlockwise to match `start`, which grows by a quarter turn for each;
    // another order would bend the arcs the wrong way.
    for (const Vec2& corner : {TOP_RIGHT, TOP_LEFT, BOTTOM_LEFT, BOTTOM_RIGHT}) {
        for (int step = 0; step <= (radius > 0 ? STEPS : 0); ++step) {
            const float angle = start + PI / 2 * step / STEPS;
            outline.push_back(rect.Inset(radius).At(corner) + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        start += PI / 2;
    }
    return outline;
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& rect, Color tint, Blend blend) {
    if (rect.IsEmpty()) return;
    // In a rectangle too small for the rim, the whole rim shrinks, so that round corners stay round.
    const Insets& rim = sprite.border;
    const Vec2 room = rect.Size() / glm::max(rim.Total(), 1e-3F);
    // Rims of 20 and 20 in a width of 30 give 0.75: each shrinks to 15 and the middle column is
    // left empty.
    const float shrink = std::min({1.0F, room.x, room.y});
    const auto cuts = [&](const Rect& whole, float scale) {
        const Rect inner = whole.Inset({rim.left * scale, rim.bottom * scale, rim.right * scale, rim.top * scale});
        return std::array{whole.Min(), inner.Min(), inner.Max(), whole.Max()};
    };
    const auto target = cuts(rect, shrink), source = cuts(sprite.region, sprite.scale);

    Sprite slice = sprite;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& at) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            slice.region = cell(source);
            if (!cell(target).IsEmpty()) painter.DrawQuad(slice, cell(target), tint, blend);
        }
    }
}

}  // namespace

void Image::Draw(Painter& painter) {
    if ((!sprite && !isSolid) || fillAmount <= 0) return;
    if (material.filter == PictureFilter::None) {
        const bool isWholeAndOpaque = isOpaque && sprite && color.a >= 1 && fillAmount >= 1 && cornerRadius <= 0 &&
                                      fit == Fit::Stretch && material.blend == Blend::Normal;
        if (isWholeAndOpaque) painter.CoverWith(painter.LocalRect());
        DrawShape(painter, sprite, color, material.blend);
    } else {
        DrawShape(painter, Filtered(sprite, material.filter), color, material.blend);
    }
    // The light is scaled by the image's own alpha, so that it fades along with it.
    if (const float light = material.flash + (material.shines ? Gleam() : 0); light > 0) {
        DrawShape(painter, Filtered(sprite, PictureFilter::Silhouette), WHITE.WithA(light * color.a), Blend::Normal);
    }
}

void Image::DrawShape(Painter& painter, const Sprite& shown, Color tint, Blend blend) const {
    Rect frame = painter.LocalRect(), whole = frame;
    if (shown && fit != Fit::Stretch) {
        const Vec2 ratio = frame.Size() / shown.Size();
        const float scale = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        whole = Rect::Around(frame.Centre(), shown.Size() * scale);
        // Fill and round corners then follow the picture, not the empty bands beside it. With
        // Cover the frame stays and crops the larger picture.
        if (fit == Fit::Contain) frame = whole;
    }

    // The order decides: a partial radial fill ignores border and corner radius, and a border
    // ignores the corner radius.
    if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        painter.DrawFan(shown, whole, Sector(frame, fillAmount, fill == Fill::Clockwise ? 1 : -1), tint, blend);
    } else if (shown.border.Total() != Vec2(0)) {
        DrawSliced(painter, shown, FilledPart(frame), tint, blend);
    } else if (fillAmount < 1 || cornerRadius > 0 || fit == Fit::Cover) {
        // The picture stays placed by `whole` while the outline narrows, so a partial fill cuts it
        // without squeezing.
        painter.DrawFan(shown, whole, Rounded(FilledPart(frame), cornerRadius), tint, blend);
    } else {
        painter.DrawQuad(shown, whole, tint, blend);
    }
}

Rect Image::FilledPart(const Rect& rect) const {
    const float share = Clamp01(fillAmount);
    switch (fill) {
        case Fill::FromLeft: return Rect::Between(rect.Min(), rect.At({share, 1}));
        case Fill::FromRight: return Rect::Between(rect.At({1 - share, 0}), rect.Max());
        case Fill::FromBottom: return Rect::Between(rect.Min(), rect.At({1, share}));
        case Fill::FromTop: return Rect::Between(rect.At({0, 1 - share}), rect.Max());
        // A radial fill arrives here only when full, as DrawShape sends a partial one to Sector.
        default: return rect;
    }
}

}  // namespace glintrove
