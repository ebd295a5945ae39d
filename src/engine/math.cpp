/*
 * Builds, inverts and measures 2D transforms, and makes colours from hue, saturation and value.
 * Inverse divides by the same determinant that IsInvertible has compared with a small threshold.
 */
#include "engine/math.h"

namespace glintrove {
namespace {

float Determinant(const Affine& m) {
    return m.xAxis.x * m.yAxis.y - m.xAxis.y * m.yAxis.x;
}

}  // namespace

Affine Affine::From(Vec2 position, Vec3 eulerAngles, Vec2 scale) {
    if (eulerAngles == Vec3(0)) return {{scale.x, 0}, {0, scale.y}, position};

    const float sx = std::sin(Radians(eulerAngles.x)), cx = std::cos(Radians(eulerAngles.x));
    const float sy = std::sin(Radians(eulerAngles.y)), cy = std::cos(Radians(eulerAngles.y));
    const float sz = std::sin(Radians(eulerAngles.z)), cz = std::cos(Radians(eulerAngles.z));
    const Vec2 xAxis(cy * cz + sy * sx * sz, cx * sz);
    const Vec2 yAxis(sy * sx * cz - cy * sz, cx * cz);
    return {xAxis * scale.x, yAxis * scale.y, position};
}

bool Affine::IsInvertible() const {
    return std::abs(Determinant(*this)) > 1e-10F;
}

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Determinant(*this);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // Direction uses the inverse axes set just above, so the origin has to come after them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // These are full extents: a 2 by 2 square turned by 45 degrees gives 1.41 + 1.41 = 2.83 each
    // way.
    return Rect::Around((*this)(rect.Centre()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // The hue wraps, a whole turn being 1. At hue 0, red falls in sector 0 and gets `value`;
        // green (sector 4) and blue (sector 2) get value * (1 - saturation).
        const float sector = glm::fract(hue + offset) * 6;
        return value * Lerp(1.0F, Clamp01(std::abs(sector - 3) - 1), saturation);
    };
    return {channel(0), channel(2.0F / 3), channel(1.0F / 3), 1};
}

}  // namespace glintrove
