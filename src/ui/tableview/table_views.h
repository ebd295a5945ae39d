#pragma once

#include "ui/tableview/table_view_base.h"

namespace glintrove {

/// One cell to a row, from the top down.
class VerticalTableView : public TableViewBase {
public:
    VerticalTableView() : TableViewBase(Y) {}
};

/// One cell to a column, from left to right.
class HorizontalTableView : public TableViewBase {
public:
    bool centerContentWhenNoScroll = true;

    HorizontalTableView() : TableViewBase(X) {}

protected:
    float LeadingPadding() const override;
};

/// Equal cells, row by row.
class GridTableView : public TableViewBase {
public:
    /// Takes the place of the data source's sizes.
    Vec2 cellSize{100, 100};
    /// 0 for as many as fit.
    int columnCount = 0;

    GridTableView() : TableViewBase(Y) {}

    /// At least one.
    int CellsPerLine() const override;

protected:
    Vec2 GetSizeForCell(int /*index*/) override { return cellSize; }
};

// For views: a scrolling table that still needs a size. `spacing` lies between cells, `padding` around them all.
NodeOf<VerticalTableView> VerticalTable(float spacing, const Insets& padding = {});
NodeOf<HorizontalTableView> HorizontalTable(float spacing, const Insets& padding = {});
NodeOf<GridTableView> GridTable(Vec2 cellSize, Vec2 spacing, const Insets& padding = {});

}  // namespace glintrove
