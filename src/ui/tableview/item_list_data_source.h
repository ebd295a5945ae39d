#pragma once

#include "engine/scene/template.h"
#include "ui/nodes/table_view_cell.h"
#include "ui/tableview/table_view_data_source.h"

namespace glintrove {

/// The part of `SimpleTableViewDataSource` that does not depend on the kind of item: a list of items between an
/// optional header and footer, each sized like its template.
class ItemListDataSource : public Component, public ITableViewDataSource {
public:
    /// A header or footer cell.
    struct Extra {
        Template<TableViewCell> cellTemplate = {};
        Callback<TableViewCell&> onSetup = {};
    };

    TableViewBase* TableView() const { return tableView; }
    /// The new view reloads in its next frame; the old one is left without a data source.
    void SetTableView(TableViewBase* view);
    /// Asks for the items again, and reloads the table view at once.
    void ReloadData();

    int GetNumberOfCellsForTableView(TableViewBase& view) override;
    Vec2 GetSizeForCellInTableView(TableViewBase& view, int index) override;
    TableViewCell& GetCellForIndexInTableView(TableViewBase& view, int index) override;

protected:
    void Attach(TableViewBase& view, Extra newHeader, Extra newFooter, bool reloadImmediately);

    virtual void DropItems() = 0;
    /// Fetches the items unless they are held already.
    virtual int CountItems() = 0;
    virtual Template<TableViewCell> TemplateForItem(int itemIndex) = 0;
    virtual void FillCell(int itemIndex, TableViewCell& cell) = 0;

private:
    int HeaderCount() const { return header.cellTemplate ? 1 : 0; }
    /// Null at the index of an item.
    const Extra* ExtraAt(int index);
    Template<TableViewCell> TemplateAt(int index);

    Ref<TableViewBase> tableView;
    Extra header, footer;
};

}  // namespace glintrove
