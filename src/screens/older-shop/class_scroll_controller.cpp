/*
 * Drags a row of pages sideways and lets it settle on one of them. Start collects the pages from
 * the row, OnDrag moves the row directly, and the end of a drag or a pause of the app picks a page
 * and sets `lerping`. Update then eases the row to that page frame by frame, until a new drag
 * clears the flag.
 */
#include "screens/older-shop/class_scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/kit.h"

namespace glintrove {

namespace {

/// Left of the page that is shown.
constexpr float MARGIN = 90;
/// Each page attracts the row this much sooner than the one before.
constexpr float PAGE_BIAS = 30;
constexpr float DRAG_GAIN = 1.3F;
constexpr float RUBBER_BAND_GAIN = 0.125F;
constexpr float SNAP_SPEED = 0.3F;
constexpr float SNAP_DISTANCE = 5;

}  // namespace

NodeOf<ClassScrollController> ClassScrollController::View(const std::vector<Node>& pages) {
    const auto pager = Make<ClassScrollController>().Fill();
    return pager.Add(
        Row(Theme::GAP, pages).Set(&LayoutGroup::padding, {MARGIN, 0, 0, 0}).Anchor(LEFT).Bind(FIELD(pager->viewport)));
}

void ClassScrollController::Start() {
    classes = viewport->Children();
    viewport->anchoredPosition.x = 0;
}

void ClassScrollController::OnDrag(const PointerEvent& event) {
    if (classes.empty()) return;
    float& x = viewport->anchoredPosition.x;
    const float moved = event.delta.x;
    const float next = x + DRAG_GAIN * moved;
    const float end = classes.back()->Size().x - viewport->Size().x + MARGIN;
    // Beyond an end the row creeps by an eighth of the movement and at most 1 unit an event: a
    // delta of 4 gives 0.5, a delta of 40 gives 1.
    const bool isBeyondAnEnd = moved > 0 ? next > 0 || x < end : x > 0 || next < end;
    x = isBeyondAnEnd ? x + std::clamp(moved * RUBBER_BAND_GAIN, -1.0F, 1.0F) : next;
}

void ClassScrollController::OnApplicationPause(bool isPaused) {
    if (isPaused) SnapToNearest();
}

void ClassScrollController::Update() {
    if (!lerping) return;
    float& x = viewport->anchoredPosition.x;
    const float rest = RestingX(currentIndex);
    lerping = std::abs(x - rest) > SNAP_DISTANCE;
    x = lerping ? Lerp(x, rest, SNAP_SPEED) : rest;
}

float ClassScrollController::RestingX(size_t page) const {
    // Puts the page's left edge at the margin. A page 800 wide with its centre at 490 rests at 400
    // + 90 - 490 = 0.
    return classes[page]->Size().x / 2 + MARGIN - classes[page]->LocalPosition().x;
}

void ClassScrollController::SnapToNearest() {
    const auto distance = [this](size_t page) {
        // Later pages rest further to the negative side, so the bias moves their point towards the
        // start. With pages resting at 0 and -820, the second wins from about -395 instead of
        // -410.
        return std::abs(RestingX(page) + PAGE_BIAS * static_cast<float>(page) - viewport->anchoredPosition.x);
    };
    currentIndex = 0;
    for (size_t page = 1; page < classes.size(); ++page) {
        if (distance(page) < distance(currentIndex)) currentIndex = page;
    }
    // Stays false for an empty row, which keeps Update from indexing a page that does not exist.
    lerping = !classes.empty();
}

}  // namespace glintrove
