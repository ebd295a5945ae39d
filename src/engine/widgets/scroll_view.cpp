/*
 * Turns drags, wheel notches and leftover speed into the content's anchored position, held to the
 * range that the viewport allows. A drag moves the content directly while `LateUpdate` measures
 * its speed; after the release, `Glide` spends that speed and draws the content back from beyond
 * an end. `LateUpdate` then places the thumbs and compares position and size with those last
 * reported, so that moves made from elsewhere raise the event too.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/time.h"

namespace glintrove {
namespace {

constexpr float WHEEL_STEP = 110;
constexpr float RESTING_SPEED = 4;
/// The share of the way back from beyond an end that is covered in a frame.
constexpr float SPRING = 0.2F;
/// How much of a frame's speed goes into the speed that a release starts with.
constexpr float SPEED_SMOOTHING = 0.3F;
constexpr float SHORTEST_THUMB = 0.08F;

}  // namespace

// Works from where the content is now, so its anchors and pivot need no special cases. Content 300
// tall in a view of 100 may rest along 200 units: the highest position shows its bottom end, the
// lowest its top.
Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const Rect shown = content->TransformIn(view).Bounds(content->RectIn(view));
    const Vec2 spare = glm::max(view.Size() - shown.Size(), 0.0F);
    // Content smaller than the viewport rests where its pivot says.
    const Vec2 highest = content->anchoredPosition + view.Min() - shown.Min() + spare * content->pivot;
    return Rect::Between(highest - glm::max(shown.Size() - view.Size(), 0.0F), highest);
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect range = Range();
    return position + (glm::clamp(position, range.Min(), range.Max()) - position) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.Max() - content->anchoredPosition;
    // Without room to scroll, it counts as being at the left and at the top.
    return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->anchoredPosition += (Range().At(1.0F - position) - content->anchoredPosition) * Axes();
    StopMovement();
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    isDragging = true;
    // Steps back by the event's delta, so that the movement that began the drag moves the content
    // too.
    dragStartPointer = Viewport().CanvasToLocal(event.position - event.delta);
    dragStartPosition = content->anchoredPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const Vec2 wanted = dragStartPosition + (Viewport().CanvasToLocal(event.position) - dragStartPointer) * Axes();
    const Vec2 beyond = isElastic ? wanted - Clamped(wanted) : Vec2(0);
    // A pull gives way ever less: 100 beyond the end of a viewport of 200 is divided by 3 and
    // shows as 33. However far the pointer goes, the content stays within half a viewport of its
    // end.
    const Vec2 resistance = 2.0F + 2.0F * glm::abs(beyond) / glm::max(Viewport().Size(), 1.0F);
    content->anchoredPosition = Clamped(wanted) + beyond / resistance;
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!content || isDragging) return;
    // A list that scrolls only sideways also follows the vertical wheel.
    const Vec2 way = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    content->anchoredPosition = Clamped(content->anchoredPosition + way * WHEEL_STEP * Axes());
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    if (isDragging) {
        // Needs `lastPosition` from the frame before, so it comes ahead of the update below.
        velocity = Lerp(velocity, (content->anchoredPosition - lastPosition) / Time::RealDelta(), SPEED_SMOOTHING);
    } else {
        Glide();
    }
    if (horizontalScrollBar) PlaceThumb(*horizontalScrollBar, 0);
    if (verticalScrollBar) PlaceThumb(*verticalScrollBar, 1);

    if (content->anchoredPosition == lastPosition && content->Size() == lastSize) return;
    lastPosition = content->anchoredPosition;
    lastSize = content->Size();
    onValueChanged(NormalizedPosition());
}

void ScrollView::Glide() {
    // The power makes the slowing independent of the frame rate: at 0.135 a second, half a second
    // leaves about 0.37 of the speed.
    velocity *= Axes() * (inertia ? std::pow(decelerationRate, Time::RealDelta()) : 0);
    if (glm::length(velocity) < RESTING_SPEED) StopMovement();
    Vec2& position = content->anchoredPosition;
    position += velocity * Time::RealDelta();

    const Vec2 back = Clamped(position) - position;
    for (const int axis : {0, 1}) {
        constexpr float ROUNDING = 0.01F;
        if (std::abs(back[axis]) < ROUNDING) continue;
        // From 50 beyond the end, a frame takes back 10 and halves the speed. Under one unit it
        // closes the gap at once, as the share alone would not quite arrive.
        const bool isAtOnce = !isElastic || std::abs(back[axis]) < 1;
        position[axis] += back[axis] * (isAtOnce ? 1 : SPRING);
        velocity[axis] *= isAtOnce ? 0 : 0.5F;
    }
}

void ScrollView::PlaceThumb(Object& thumb, int axis) const {
    const float share = Viewport().Size()[axis] / std::max(content->Size()[axis], 1.0F);
    const float length = std::clamp(share, SHORTEST_THUMB, 1.0F);
    thumb.SetActive(share < 1);
    // The thumb travels over what its length leaves free: at a quarter of the track, its start
    // runs from 0 to 0.75 and its end reaches 1.
    thumb.anchorMin[axis] = Clamp01(NormalizedPosition()[axis]) * (1 - length);
    thumb.anchorMax[axis] = thumb.anchorMin[axis] + length;
}

}  // namespace glintrove
