/*
 * Checks the table view by its geometry: which rows have cells at a scroll position, where those
 * cells lie on the canvas, and where glides and drags come to rest. Most lists come from
 * NumberList with cells 100 long, so the expected numbers follow from cell size, gap, padding and
 * view size. Scrolling takes effect in a frame, so the tests run Frames before they look at cells.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/number_list.h"
#include "ui/tableview/sample_table_view_controller.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using testing::Pair;
using TableView = EngineTest;

// The row must have a cell at the moment, as the pointer is used unchecked. The canvas has its
// origin in the middle and y pointing up.
Vec2 CentreOf(const TableViewBase& table, int index) {
    return table.GetCellAtIndex(index)->GetObject().CanvasBounds().Centre();
}

TEST_F(TableView, KeepsCellsOnlyForTheRowsInSight) {
    NumberList list(VerticalTable(10, 20).Size(300, 150), 1000);
    std::vector<std::pair<int, bool>> changes;
    list.table.onCellVisibilityChanged.Add(
        {Forever(), [&](int index, bool isVisible) { changes.emplace_back(index, isVisible); }});
    EXPECT_EQ(CentreOf(list.table, 1), Vec2(0, 75 - 20 - 110 - 50));

    // Row 0 covers 20 to 120 of the content, row 1 130 to 230 and row 2 240 to 340. The view now
    // covers 125 to 275, so row 0 leaves and row 2 enters.
    list.table.SetScroll(125);
    Frames();
    EXPECT_THAT(changes, ElementsAre(Pair(0, false), Pair(2, true)));

    // A scroll far past the end stops at it, where the bottom padding of 20 lies below row 999.
    list.table.SetScroll(1e9);
    Frames();
    EXPECT_EQ(list.table.VisibleCellRange(), (IndexRange{998, 2}));
    EXPECT_EQ(list.table.Content().ChildCount(), 2);
    EXPECT_EQ(CentreOf(list.table, 999), Vec2(0, -75 + 20 + 50));
    EXPECT_EQ(*static_cast<NumberCell*>(list.table.GetCellAtIndex(999))->Item(), 999);
}

TEST_F(TableView, AListThatShrinksOrEmptiesStaysUsable) {
    NumberList list(VerticalTable(0).Size(100, 250).Set(&TableViewBase::snapMode, SnapMode::Middle), 50);
    list.table.ScrollToItemWithIndex(49);
    Frames(10);
    list.count = 3;
    // The scroll was heading for row 49. Three rows are 300 long in a view of 250, so the furthest
    // position left is 50.
    list.source.ReloadData();
    Frames(120);
    EXPECT_EQ(std::tuple(list.table.ScrollPosition(), list.table.IsLerping()), std::tuple(50, false));

    list.count = 0;
    list.source.ReloadData();
    for (const int index : {-1, 0, 7}) {
        list.table.EnsureCellItemVisible(index);
        list.table.NotifyCellDimensionsChanged(index);
    }
    list.table.SnapToClosestItem(500);
    list.table.NextScreenCommand();
    Frames();
    EXPECT_EQ(std::tuple(list.table.Content().ChildCount(), list.table.ScrollPosition()), std::tuple(0, 0));
}

TEST_F(TableView, AShortStripIsCentredAndAGridShowsWholeRows) {
    const NumberList strip(HorizontalTable(0, 10).Size(500, 120), 2);
    EXPECT_EQ(CentreOf(strip.table, 0), Vec2(-50, 0));

    NumberList grid(GridTable({100, 100}, {20, 0}, {10, 0}).Size(500, 120), 10);
    grid.table.SetScroll(150);
    Frames();
    // Four columns fit, since 4 * 100 + 3 * 20 + 2 * 10 = 480 and a fifth would need 600. The view
    // covers 150 to 270, which touches the second and third rows: items 4 to 9, so first index 4
    // and count 6.
    EXPECT_EQ(grid.table.VisibleCellRange(), (IndexRange{4, 6}));
    EXPECT_EQ(CentreOf(grid.table, 9), Vec2(-60, -40));

    // The view is narrower than one cell, and the grid still keeps one column.
    const NumberList narrow(GridTable({100, 100}, {}).Size(50, 150), 10);
    EXPECT_EQ(narrow.table.VisibleCellRange(), (IndexRange{0, 2}));
}

TEST_F(TableView, GlidesEndOnTheirTargetAlsoFarDownALongList) {
    NumberList list(VerticalTable(10).Size(100, 300), 10'000);
    const std::pair<SnapMode, float> cases[] = {
        {SnapMode::Middle, 0}, {SnapMode::TopOrLeft, 95}, {SnapMode::BottomOrRight, -95}};
    for (const auto& [mode, restingY] : cases) {
        list.table.snapMode = mode;
        list.table.SetScroll(0);
        // Row 9000 rests at scroll 989900 + restingY. The argument is off by half of restingY, at
        // most 47.5, which is less than half the row pitch of 110, so row 9000 stays the closest.
        // The edge modes rest at 95 and not 100 because half the gap stays outside the cell.
        list.table.SnapToClosestItem(9000 * 110 + restingY * 1.5F - 100);
        Frames(200);
        EXPECT_FALSE(list.table.IsLerping());
        EXPECT_EQ(CentreOf(list.table, 9000).y, restingY);
    }
}

TEST_F(TableView, AQuickSwipeMovesOnAndASlowDragGlidesBack) {
    NumberList list(HorizontalTable(0).Size(300, 100).Set(&TableViewBase::snapMode, SnapMode::TopOrLeft), 20);
    const auto drag = [this](int frames) {
        auto& input = Shared<Input>();
        input.Push(Input::Move{{100, 0}});
        input.Push(Input::Press{});
        for (int i = 0; i <= frames; ++i) {
            Frames();
            input.Push(Input::Move{{100 - 220 * i / frames, 0}});
        }
        // The last move needs a frame of its own before the release.
        Frames();
        input.Push(Input::Release{});
        Frames(150);
    };
    drag(10);
    EXPECT_EQ(list.table.ScrollPosition(), 200);
    // The same pull of 220 returns to 200 when it is spread over 60 frames, and moves on to 300
    // when it takes 10.
    drag(60);
    EXPECT_EQ(list.table.ScrollPosition(), 200);
    drag(10);
    EXPECT_EQ(list.table.ScrollPosition(), 300);
}

TEST_F(TableView, HeaderAndFooterSurroundTheItemsAndATapNamesItsCell) {
    const Template<TableViewCell> bar("Bar", [] { return Make<UINode>().Size(100, 20); });
    std::vector<int> setUp;
    int tapped = -1;
    const NumberList list(VerticalTable(0).Size(100, 1000), 2,
                          {.onItemTapped = {Forever(), [&](NumberCell& cell) { tapped = *cell.Item(); }},
                           .onCellSetup = {Forever(), [&](int index, NumberCell&) { setUp.push_back(index); }},
                           .header = {bar},
                           .footer = {bar}});
    EXPECT_THAT(setUp, ElementsAre(0, 1));
    // The header is cell 0 and the footer cell 3, so the items sit at cells 1 and 2, and a tap on
    // cell 2 names item 1. Setup is reported by item index, for the items alone.
    EXPECT_EQ(CentreOf(list.table, 3).y, 500 - 220 - 10);

    auto& cell = *static_cast<NumberCell*>(list.table.GetCellAtIndex(2));
    cell.OnItemTapped();
    EXPECT_EQ(std::exchange(tapped, -1), 1);
    list.source.SetTableView(nullptr);
    Frames();
    cell.OnItemTapped();
    EXPECT_EQ(tapped, -1);
}

TEST_F(TableView, CellsWithAReuseIdentifierWaitInTheView) {
    auto& table = Instantiate(VerticalTable(0).Size(100, 150));
    auto& controller = table.GetObject().Add<SampleTableViewController>();
    controller.cellTemplate = {"Plain", [] { return Make<TableViewCell>().Size(100); }};
    controller.tableView = &table;
    controller.numRows = 50;
    Frames(2);
    TableViewCell* first = table.GetCellAtIndex(0);
    // Rows 20 and 21 are in view now, and the cell that showed row 0 serves row 20.
    table.SetScroll(2020);
    Frames();
    EXPECT_EQ(table.GetCellAtIndex(20), first);
    EXPECT_TRUE(first->IsActive());
}

}  // namespace
}  // namespace glintrove
