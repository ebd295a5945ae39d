#pragma once

#include "ui/tableview/table_view_base.h"

namespace glintrove {

/// The least data source there can be: so many copies of one cell.
class SampleTableViewController : public Component, public ITableViewDataSource {
public:
    Template<TableViewCell> cellTemplate;
    Ref<TableViewBase> tableView;
    int numRows = 0;

    void Start() override { tableView->SetDataSource(this); }
    void ReloadData() const { tableView->ReloadData(); }

    int GetNumberOfCellsForTableView(TableViewBase& /*view*/) override { return numRows; }
    Vec2 GetSizeForCellInTableView(TableViewBase& /*view*/, int /*index*/) override {
        return TemplateSize(cellTemplate);
    }
    TableViewCell& GetCellForIndexInTableView(TableViewBase& view, int index) override;

private:
    /// Learnt from the first cell.
    std::string reuseIdentifier;
};

}  // namespace glintrove
