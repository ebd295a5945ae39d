#pragma once

#include "engine/scene/space.h"

namespace glintrove {

/// The largest rectangle of the canvas's shape in the middle of a window, on whole pixels.
inline Rect Letterbox(Vec2 windowSize) {
    const Vec2 ratio = windowSize / CANVAS.Size();
    const Vec2 size = glm::max(glm::round(CANVAS.Size() * std::min(ratio.x, ratio.y)), 1.0F);
    const Vec2 corner = glm::floor((windowSize - size) / 2.0F);
    return Rect::Between(corner, corner + size);
}

/// Window pixels count from the top left.
inline Vec2 WindowToCanvas(Vec2 pixel, Vec2 windowSize) {
    const Rect box = Letterbox(windowSize);
    return (pixel - box.Centre()) / box.Size() * Vec2(CANVAS_WIDTH, -CANVAS_HEIGHT);
}

inline Vec2 CanvasToWindow(Vec2 point, Vec2 windowSize) {
    const Rect box = Letterbox(windowSize);
    return box.Centre() + point / Vec2(CANVAS_WIDTH, -CANVAS_HEIGHT) * box.Size();
}

}  // namespace glintrove
