#pragma once

#include "engine/math.h"

namespace glintrove {

class TableViewBase;
class TableViewCell;

/// What a table view asks about its content.
class ITableViewDataSource {
public:
    virtual ~ITableViewDataSource() = default;

    virtual int GetNumberOfCellsForTableView(TableViewBase& tableView) = 0;
    /// Without spacing.
    virtual Vec2 GetSizeForCellInTableView(TableViewBase& tableView, int index) = 0;
    /// A cell that shows that index. The table view parents, sizes and places it.
    virtual TableViewCell& GetCellForIndexInTableView(TableViewBase& tableView, int index) = 0;
};

}  // namespace glintrove
