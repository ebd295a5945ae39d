/*
 * Follows the finger along one axis during a drag, then glides to a target that Update approaches
 * a share at a time. The derived class sets the limits through Clamp.
 */
#include "screens/older-shop/gliding_scroller.h"

#include <cmath>

namespace glintrove {

namespace {

constexpr float DRAG_THRESHOLD = 30;
/// A fling carries as far as this many frames of its last movement.
constexpr float FLING_FRAMES = 15;
constexpr float FLING_SPEED = 0.1F;
constexpr float SNAP_DISTANCE = 5;

}  // namespace

void GlidingScroller::OnBeginDrag(const PointerEvent& event) {
    lerping = false;
    beginPos = event.position[axis];
    originPos = Position();
}

void GlidingScroller::OnDrag(const PointerEvent& event) {
    const float moved = event.position[axis] - beginPos;
    // Measured from where the drag began, so the object holds still for the first 30 units and
    // then catches up with the finger at once.
    if (std::abs(moved) > DRAG_THRESHOLD) Position() = Clamp(originPos + moved);
}

void GlidingScroller::OnEndDrag(const PointerEvent& event) {
    GlideTo(Position() + event.delta[axis] * FLING_FRAMES, FLING_SPEED);
}

void GlidingScroller::GlideTo(float position, float speed) {
    targetPos = position;
    lerpSpeed = speed;
    lerping = true;
}

void GlidingScroller::Update() {
    if (!lerping) return;
    lerping = std::abs(targetPos - Position()) >= SNAP_DISTANCE;
    // A fling may aim past the limits; clamping the target here makes the glide end at the limit.
    targetPos = Clamp(targetPos);
    Position() = lerping ? Lerp(Position(), targetPos, lerpSpeed) : targetPos;
}

}  // namespace glintrove
