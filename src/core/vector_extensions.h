#pragma once

#include "engine/math.h"

namespace glintrove {

template <class Vector>
Vector WithX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector WithY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Vec3 WithZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline Vec3 FlipX(Vec3 vector) {
    return WithX(vector, -vector.x);
}

/// Raises each component's size to the power, keeping its sign.
template <class Vector>
Vector Pow(Vector vector, float power) {
    for (int axis = 0; axis < Vector::length(); ++axis)
        vector[axis] = std::copysign(std::pow(std::abs(vector[axis]), power), vector[axis]);
    return vector;
}

/// Each component becomes 1 when it is zero or more, and -1 otherwise.
Vec3 ToOneSigned(Vec3 vector);

Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

/// The turn from `from` to `to` in radians, from -pi to pi; positive when anticlockwise seen against `normal`.
float AngleSigned(Vec3 from, Vec3 to, Vec3 normal);
/// The anticlockwise turn from `base` to `vector` in radians, from 0 up to 2 pi.
float AngleSigned2D(Vec2 vector, Vec2 base);

}  // namespace glintrove
