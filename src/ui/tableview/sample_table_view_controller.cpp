/*
 * Serves copies of one template to a table view, spawning from the UI pool when the view has no
 * stored cell to reuse.
 */
#include "ui/tableview/sample_table_view_controller.h"

#include "core/pool_helper.h"

namespace glintrove {

TableViewCell& SampleTableViewController::GetCellForIndexInTableView(TableViewBase& view, int /*index*/) {
    if (TableViewCell* stored = view.GetReusableCell(reuseIdentifier)) return *stored;
    TableViewCell& cell = *PoolHelper::QuickSpawn(PoolType::UI, cellTemplate);
    reuseIdentifier = cell.ReuseIdentifier();
    return cell;
}

}  // namespace glintrove
