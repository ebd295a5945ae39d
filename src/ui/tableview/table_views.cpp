/*
 * Builds the scrolling tables and supplies what differs between their forms. `Table` puts a mask,
 * a scroll view and the form's component on one object, because `TableViewBase` looks for the
 * scroll view on its own object when it wakes.
 */
#include "ui/tableview/table_views.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/image.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float BAR_WIDTH = 10;

template <class Form>
NodeOf<Form> Table(bool isVertical, Vec2 spacing, const Insets& padding) {
    const Node content = Group().Named("Content").Anchor(TOP_LEFT);
    // Starts transparent, in step with `isScrollBarVisible`, which is false at first.
    const auto bar = Plate(Theme::MUTED.WithA(0)).Fill();
    const Node track = isVertical ? Group(bar).Anchor(RIGHT).Width(BAR_WIDTH).FillHeight()
                                  : Group(bar).Anchor(BOTTOM).Height(BAR_WIDTH).FillWidth();
    return Group(content, track)
        .With<Mask>()
        .With<ScrollView>()
        .Set(&ScrollView::content, &*content)
        .Set(&ScrollView::vertical, isVertical)
        .Set(&ScrollView::horizontal, !isVertical)
        .Set(isVertical ? &ScrollView::verticalScrollBar : &ScrollView::horizontalScrollBar, &bar.GetObject())
        .With<Form>()
        .Set(&Form::spacing, spacing)
        .Set(&Form::padding, padding)
        .Set(&Form::scrollBar, &*bar);
}

}  // namespace

float HorizontalTableView::LeadingPadding() const {
    // Cells of 300 in a viewport of 500 start at 100. A list longer than the viewport makes the
    // term negative, and the padding wins.
    return centerContentWhenNoScroll ? std::max(padding.left, std::trunc((ViewportSize().x - CellsLength()) / 2))
                                     : padding.left;
}

int GridTableView::CellsPerLine() const {
    if (columnCount > 0) return columnCount;
    // The lower bound keeps the division below from meeting zero or a negative pitch.
    const float pitch = std::max(cellSize.x + spacing.x, 1.0F);
    // One spacing is added because the last column has none after it: 320 of room with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. Callers divide by the result, so it is at least 1.
    return std::max(static_cast<int>((ViewportSize().x - padding.Total().x + spacing.x) / pitch), 1);
}

NodeOf<VerticalTableView> VerticalTable(float spacing, const Insets& padding) {
    return Table<VerticalTableView>(true, {0, spacing}, padding);
}

NodeOf<HorizontalTableView> HorizontalTable(float spacing, const Insets& padding) {
    return Table<HorizontalTableView>(false, {spacing, 0}, padding);
}

NodeOf<GridTableView> GridTable(Vec2 cellSize, Vec2 spacing, const Insets& padding) {
    return Table<GridTableView>(true, spacing, padding).Set(&GridTableView::cellSize, cellSize);
}

}  // namespace glintrove
