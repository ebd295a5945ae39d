#pragma once

#include "core/singleton.h"

namespace glintrove {

class Collider;

/// Turns the pointer into one touch record a frame, before any other component updates.
class InputHandler final : public Singleton<InputHandler> {
public:
    /// Positions are on the canvas. Without a touch, everything is zero.
    struct Event {
        bool down = false;
        bool stay = false;
        bool up = false;
        bool canceled = false;
        bool drag = false;
        Vec2 position;
        /// Where the touch was in the frame before; subtract it from `position` for the movement.
        Vec2 deltaPosition;
        /// As known before this frame, so in a touch's first frame they still belong to the touch before.
        Vec2 lastDownPosition;
        Vec2 lastUpPosition;
        /// Each is set once a touch, in the frame in which it first passes `distanceToBeASlide` that way.
        bool slideLeft = false;
        bool slideRight = false;
        bool slideUp = false;
        bool slideDown = false;
        /// From where the touch went down.
        Vec2 slideDistance;
    };

    float distanceToBeASlide = 60;

    static const Event& CurrentEvent() { return GetInstance()->currentEvent; }
    /// The topmost collider at a canvas point, or under the touch; null when there is none.
    static Collider* ShootRayCast2D(Vec2 point);
    static Collider* ShootRayCast2DFromCursor() { return ShootRayCast2D(CurrentEvent().position); }

    void Update() override;
    int UpdateOrder() const override { return -100; }

private:
    struct Slides {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
    };

    void ReportSlides();

    Event currentEvent;
    Vec2 lastTouchPos;
    Vec2 lastDownPos;
    Vec2 lastUpPos;
    Slides reported;
};

}  // namespace glintrove
