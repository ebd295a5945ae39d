#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace glintrove {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}

/// `t` is not clamped.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float bottom, float right, float top)
        : left(left), bottom(bottom), right(right), top(top) {}

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Total() const { return {left + right, bottom + top}; }

    float left, bottom, right, top;
};

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 centre, Vec2 size) { return Between(centre - size / 2.0F, centre + size / 2.0F); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    Rect Inset(const Insets& by) const { return Between(Min() + by.Min(), Max() - Vec2(by.right, by.top)); }

    bool operator==(const Rect&) const = default;
};

/// A 2D transformation: where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// Scales, turns by Euler angles in degrees (about z, then x, then y), flattens onto the canvas and moves.
    static Affine From(Vec2 position, Vec3 eulerAngles, Vec2 scale);

    /// False when it squeezes the plane into a line or a point, as a scale of zero does.
    bool IsInvertible() const;
    /// Takes everything to the origin when there is no inverse.
    Affine Inverse() const;
    /// The upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
};

/// Components from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static Color Hsv(float hue, float saturation, float value);

    constexpr Color WithA(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace glintrove
