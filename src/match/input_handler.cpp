/*
 * Reads the shared input once a frame and rebuilds `currentEvent` from it. What must outlast a
 * frame, such as the last positions and the slides already reported, is kept in separate members.
 */
#include "match/input_handler.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace glintrove {

Collider* InputHandler::ShootRayCast2D(Vec2 point) {
    return Physics::FirstAt(point);
}

void InputHandler::Update() {
    const Input& input = Shared<Input>();
    Event& event = currentEvent = {};
    if (input.Touch() == TouchPhase::None) return;

    event.down = input.Touch() == TouchPhase::Began;
    event.stay = input.Touch() == TouchPhase::Stationary;
    event.drag = input.Touch() == TouchPhase::Moved;
    event.up = input.Touch() == TouchPhase::Ended;
    event.canceled = input.Touch() == TouchPhase::Cancelled;
    event.position = input.Pointer();
    // A touch's first frame uses its own position, so the movement is zero and not a jump from the
    // previous touch.
    event.deltaPosition = event.down ? event.position : lastTouchPos;
    event.lastDownPosition = lastDownPos;
    event.lastUpPosition = lastUpPos;
    lastTouchPos = event.position;

    if (event.down) lastDownPos = event.position;
    if (event.up || event.canceled) {
        lastUpPos = event.position;
        reported = {};
    } else {
        event.slideDistance = event.position - lastDownPos;
        ReportSlides();
    }
}

void InputHandler::ReportSlides() {
    const auto firstPasses = [this](float distance, bool& wasReported) {
        // The flag is set only once the distance is passed, because `&&` stops before `exchange`
        // otherwise. From x = 100, a touch at 160 reports nothing, 161 reports a right slide, and
        // later frames do not repeat it.
        return distance > distanceToBeASlide && !std::exchange(wasReported, true);
    };
    const Vec2 distance = currentEvent.slideDistance;
    currentEvent.slideLeft = firstPasses(-distance.x, reported.left);
    currentEvent.slideRight = firstPasses(distance.x, reported.right);
    currentEvent.slideUp = firstPasses(distance.y, reported.up);
    currentEvent.slideDown = firstPasses(-distance.y, reported.down);
}

}  // namespace glintrove
