/*
 * Presents a list of items to a table view as one run of cells, with an optional header before and
 * footer after them. `ExtraAt` decides what an index stands for, and size, template and content
 * all follow from it. With a header, 3 items and a footer, index 0 is the header, 1 to 3 are items
 * 0 to 2, and 4 is the footer.
 */
#include "ui/tableview/item_list_data_source.h"

#include "core/pool_helper.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {

void ItemListDataSource::SetTableView(TableViewBase* view) {
    if (view == tableView) return;
    if (tableView) tableView->SetDataSource(nullptr);
    tableView = view;
    if (view) view->SetDataSource(this);
}

void ItemListDataSource::ReloadData() {
    // Comes before the reload, since `CountItems` would otherwise go on with the items already
    // held.
    DropItems();
    if (tableView) tableView->ReloadData();
}

void ItemListDataSource::Attach(TableViewBase& view, Extra newHeader, Extra newFooter, bool reloadImmediately) {
    // Both are set before the view gets this source, so that its first questions already count
    // them.
    header = std::move(newHeader);
    footer = std::move(newFooter);
    SetTableView(&view);
    if (reloadImmediately) view.ReloadData();
}

int ItemListDataSource::GetNumberOfCellsForTableView(TableViewBase& /*view*/) {
    return HeaderCount() + CountItems() + (footer.cellTemplate ? 1 : 0);
}

Vec2 ItemListDataSource::GetSizeForCellInTableView(TableViewBase& /*view*/, int index) {
    return TemplateSize(TemplateAt(index));
}

TableViewCell& ItemListDataSource::GetCellForIndexInTableView(TableViewBase& view, int index) {
    TableViewCell& cell = *PoolHelper::QuickSpawn(PoolType::UI, TemplateAt(index), &view.Content());
    if (const Extra* extra = ExtraAt(index)) {
        extra->onSetup(cell);
    } else {
        FillCell(index - HeaderCount(), cell);
    }
    return cell;
}

const ItemListDataSource::Extra* ItemListDataSource::ExtraAt(int index) {
    if (index < HeaderCount()) return &header;
    // Any index past the items yields the footer, so callers must stay below the number of cells.
    return index - HeaderCount() >= CountItems() ? &footer : nullptr;
}

Template<TableViewCell> ItemListDataSource::TemplateAt(int index) {
    const Extra* extra = ExtraAt(index);
    return extra ? extra->cellTemplate : TemplateForItem(index - HeaderCount());
}

}  // namespace glintrove
