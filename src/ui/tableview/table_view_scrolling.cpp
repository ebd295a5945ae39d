/*
 * Moves the content by jumps, glides and snapping, and fades the scroll bar. `GlideTo` only stores
 * a target; `Update` then lets `Glide` take one step a frame until it arrives. `FollowDrag`
 * compares the scroll view's drag state with that of the last frame, and the end of a drag may
 * start a glide to a cell.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

/// The share of the remaining way that a glide covers in a second.
constexpr float GLIDE_RATE = 7.5F;
// Closer than this to its target, a glide ends and takes the rest in one step.
constexpr float GLIDE_ARRIVAL = 0.005F;
// Counted in updates, not in seconds. A drag of 30 can still be a swipe, one of 31 cannot.
constexpr int FAST_SWIPE_FRAMES = 30;
constexpr float FAST_SWIPE_DISTANCE = 100;
constexpr float BAR_FADE_IN_SECONDS = 0.2F;
constexpr float BAR_FADE_OUT_SECONDS = 0.5F;

}  // namespace

float TableViewBase::ScrollPosition() const {
    return Along(Content().anchoredPosition);
}

float TableViewBase::Along(Vec2 contentMotion) const {
    // Content moves against the scrolling: left as the list scrolls right, up as it scrolls down.
    // The same sign change turns a scroll position back into a content position.
    return axis == X ? -contentMotion.x : contentMotion.y;
}

float TableViewBase::ScrollableLength() const {
    return std::max(Content().Size()[axis] - ViewportSize()[axis], 0.0F);
}

void TableViewBase::SetScroll(float position) {
    isLerping = false;
    scrollView->StopMovement();
    MoveTo(position);
}

void TableViewBase::SetScrollTo(float position) {
    const float target = std::trunc(std::clamp(position, 0.0F, ScrollableLength()));
    // Moves of one unit or less are left out: at 100, a request for 101.7 is cut to 101 and does
    // nothing.
    if (std::abs(target - ScrollPosition()) > 1) GlideTo(target);
}

void TableViewBase::ScrollToItemWithIndex(int index) {
    if (index >= 0 && index < CellCount()) SetScrollTo(cellEnds[index] - ViewportSize()[axis] / 2);
}

void TableViewBase::EnsureCellItemVisible(int index) {
    if (!visibleCellRange.Contains(index)) ScrollToItemWithIndex(index);
}

void TableViewBase::SnapToClosestItem(float shift) {
    if (IsEmpty() || snapMode == SnapMode::None) return;
    // How far along both the viewport and the cell the snapping place lies.
    const float share = snapMode == SnapMode::TopOrLeft ? 0 : snapMode == SnapMode::Middle ? 0.5F : 1;
    const float place = ViewportSize()[axis] * share;
    const int index = FindCellIndexAt(ScrollPosition() + place + shift - LeadingPadding());

    // A cell reaches half-way into the gaps on both its sides.
    const float span = cellSizes[index][axis] + spacing[axis];
    const float end = GetScrollForIndex(index, false) + spacing[axis] / 2;
    // With a viewport of 300, cells of 100, spacing 10 and no padding, `Middle` takes cell 2 to
    // 325 - 55 - 150 = 120, where its centre, 270, is the viewport's middle.
    SetScrollTo(end - span * (1 - share) - place);
}

void TableViewBase::NextScreenCommand() {
    if (currentSnapItemIndex + 1 < CellCount()) GlideTo(cellEnds[currentSnapItemIndex + 1]);
}

void TableViewBase::PrevScreenCommand() {
    if (currentSnapItemIndex > 0 && currentSnapItemIndex <= CellCount()) GlideTo(cellEnds[currentSnapItemIndex - 1]);
}

void TableViewBase::MoveTo(float position) {
    // Both components are filled, so `Along` finds the position in whichever one the axis reads.
    Content().anchoredPosition[axis] = Along(Vec2(std::clamp(position, 0.0F, ScrollableLength())));
}

void TableViewBase::GlideTo(float position) {
    scrollView->StopMovement();
    // Not clamped here: `Glide` does so in each step, against the reach that the content has by
    // then.
    lerpTargetPosition = position;
    isLerping = true;
}

void TableViewBase::Glide() {
    const float target = std::clamp(lerpTargetPosition, 0.0F, ScrollableLength());
    const float from = ScrollPosition();
    // The clamp keeps a long frame from overshooting: 0.1 seconds cover 0.75 of the way, 0.2
    // seconds all of it.
    const float next = Lerp(from, target, Clamp01(Time::Delta() * GLIDE_RATE));
    // Far down a long list, the last steps are too small for a float to take.
    const bool isStuck = next == from && Time::Delta() > 0;
    // A frame without elapsed time does not count as stuck, so a glide outlasts a pause.
    isLerping = !isStuck && std::abs(target - next) >= GLIDE_ARRIVAL;
    MoveTo(isLerping ? next : target);
}

void TableViewBase::FollowDrag() {
    const bool wasDragging = std::exchange(isDragging, scrollView->IsDragging());
    if (isDragging && !wasDragging) OnBeginDrag();
    if (isDragging) ++dragFrames;
    if (!isDragging && wasDragging) OnEndDrag();
    // Must follow `OnEndDrag`, which still needs the position from before the drag.
    if (!isDragging) startDragPosition = ScrollPosition();
}

void TableViewBase::OnBeginDrag() {
    isLerping = false;
    dragFrames = 0;
    currentSnapItemIndex = visibleCellRange.from;
}

void TableViewBase::OnEndDrag() {
    if (snapMode == SnapMode::None) return;
    // A speed v that decays by the rate r travels -v / ln r in all: 400 at a rate of 0.135 gives
    // about 200.
    if (axis == Y || !useFastSwipe) {
        // The way that the released list would still travel.
        return SnapToClosestItem(-Along(scrollView->velocity) / std::log(scrollView->decelerationRate));
    }

    const float moved = ScrollPosition() - startDragPosition;
    if (dragFrames > FAST_SWIPE_FRAMES || std::abs(moved) <= FAST_SWIPE_DISTANCE) {
        GlideTo(lerpTargetPosition);
    } else if (moved > 0) {
        NextScreenCommand();
    } else {
        PrevScreenCommand();
    }
}

void TableViewBase::FadeScrollBar() {
    const float position = ScrollPosition();
    const bool isMoving = std::exchange(lastScrollPosition, position) != position || isDragging;
    // Goes on only when the state changes, so a fade is started once and not in every frame.
    if (std::exchange(isScrollBarVisible, isMoving) == isMoving) return;
    Tween::KillAllOf(scrollBar);
    scrollBar->FadeTo(isMoving ? 1 : 0, isMoving ? BAR_FADE_IN_SECONDS : BAR_FADE_OUT_SECONDS);
}

}  // namespace glintrove
