#pragma once

#include "engine/math.h"

namespace glintrove {

// Three spaces, all with y up and none depending on the window:
//   canvas  1920x1080 units, origin in the middle; every rectangle is measured in it
//   world   the canvas in units of 108
//   screen  the canvas with its origin at the bottom left

constexpr float CANVAS_WIDTH = 1920;
constexpr float CANVAS_HEIGHT = 1080;
constexpr Rect CANVAS{-CANVAS_WIDTH / 2, -CANVAS_HEIGHT / 2, CANVAS_WIDTH, CANVAS_HEIGHT};
constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 108;

inline Vec2 CanvasToWorld(Vec2 point) {
    return point / CANVAS_UNITS_PER_WORLD_UNIT;
}

inline Vec2 WorldToCanvas(Vec2 point) {
    return point * CANVAS_UNITS_PER_WORLD_UNIT;
}

inline Vec2 CanvasToScreen(Vec2 point) {
    return point - CANVAS.Min();
}

inline Vec2 ScreenToCanvas(Vec2 point) {
    return point + CANVAS.Min();
}

/// Places in a rectangle, for anchors, pivots and alignment.
constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5F, 1}, TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5F}, CENTRE{0.5F, 0.5F}, RIGHT{1, 0.5F};
constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5F, 0}, BOTTOM_RIGHT{1, 0};

}  // namespace glintrove
