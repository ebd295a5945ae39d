/*
 * Drags, taps and flings two kinds of scroll list with a simulated pointer and checks where they
 * come to rest. GiftList builds a list with one detail panel per tab, and RestAfterDrag reports
 * its offset once the movement has settled.
 */
#include "screens/older-shop/class_scroll_controller.h"
#include "screens/older-shop/gift_scroll_controller.h"
#include "support/engine_test.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

class DragScrollers : public EngineTest {
protected:
    GiftScrollController& GiftList(int tabCount) {
        const auto tabs = Repeat(tabCount, [](int) { return Tappable(Card().Size(380, 176)); });
        const auto details =
            Repeat(tabCount, [](int index) { return Group().Named("detail" + std::to_string(index)); });
        Object& view = Instantiate(GiftScrollController::View(tabs, details));
        Frames(2);
        return *view.GetInChildren<GiftScrollController>();
    }

    /// Where it comes to rest after a drag from its window's middle.
    float RestAfterDrag(GiftScrollController& list, float distance) {
        const Vec2 from = list.maskRect->CanvasPosition() + Vec2(0, 200);
        robot.Drag(from, from + Vec2(0, distance), 0.3F);
        // Two seconds let any glide or spring back finish, so the offset returned is the final
        // one.
        robot.Step(2);
        return list.GetObject().anchoredPosition.y;
    }
};

TEST_F(DragScrollers, AGiftListStaysWithinItsWindowAndItsTabsSwitchThePanel) {
    GiftScrollController& list = GiftList(4);
    robot.Tap(list.buttonList->Child(2));
    EXPECT_TRUE(Robot::FindByName("detail0").empty());
    EXPECT_FALSE(Robot::FindByName("detail2").empty());

    // Four tabs of 176 and three gaps, less 640, leave 64 + 3 * GAP to scroll, and the drag of 300
    // ends exactly there.
    EXPECT_EQ(RestAfterDrag(list, 300), 4 * 176 + 3 * Theme::GAP - 640);
    // Called directly with no pointer movement before it, so only the delta reported at release
    // sets the list moving.
    list.OnEndDrag({.position = {}, .delta = {0, -4}, .pressPosition = {}, .hit = {}});
    robot.Step(2);
    EXPECT_EQ(list.GetObject().anchoredPosition.y, 136 - 60) << "a fling";
    EXPECT_EQ(RestAfterDrag(list, -300), 0);
}

TEST_F(DragScrollers, AGiftListShorterThanItsWindowStaysAtTheTop) {
    GiftScrollController& list = GiftList(2);
    // Two tabs need 352 plus one gap, less than 640, so there is nothing to scroll and both
    // directions return to 0.
    EXPECT_EQ(RestAfterDrag(list, 200), 0);
    EXPECT_EQ(RestAfterDrag(list, -200), 0);
}

TEST_F(DragScrollers, ThePagerSnapsToTheNearestPageAndResistsAtItsEnds) {
    auto& pager = Instantiate(ClassScrollController::View(Repeat(3, [](int) { return Card().Size(600, 400); })));
    // A reference, so each check below reads the viewport's current position.
    const float& x = pager.viewport->anchoredPosition.x;
    Frames(2);

    robot.Drag({-300, 0}, {300, 0}, 0.2F);
    // Checked before any settling: 600 of pointer travel beyond the first page moved the content
    // by less than 20.
    EXPECT_LT(x, 20);
    robot.Step(1);
    EXPECT_EQ(x, 0);

    // Pulls 400 of a page step of 600 + GAP, which leaves the second page the nearest.
    robot.Drag({300, 0}, {-100, 0}, 0.3F);
    robot.Step(1);
    EXPECT_EQ(pager.currentIndex, 1);
    EXPECT_EQ(x, -600 - Theme::GAP);
}

}  // namespace
}  // namespace glintrove
