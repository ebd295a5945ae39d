#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// A component that draws something over its object's rectangle.
class Graphic : public Component {
public:
    Color color = WHITE;
    /// Whether it keeps the pointer from what lies beneath it.
    bool raycastTarget = false;

    Tween FadeTo(float alpha, float seconds) { return Tween::Field(this, color.a, alpha, seconds); }
    Tween ColorTo(Color target, float seconds) { return Tween::Field(this, color, target, seconds); }
};

}  // namespace glintrove
