#pragma once

#include "ui/tableview/simple_table_view_data_source.h"
#include "ui/tableview/table_views.h"

namespace glintrove {

/// A cell of 100 by 100 that shows nothing.
struct NumberCell : SimpleTableViewCell<int> {
    static Node View(NumberCell&) { return Group().Size(100); }
    void Refresh() override {}
};

/// A table view in the scene that lists the numbers from 0 up.
struct NumberList {
    template <class Form>
    NumberList(const NodeOf<Form>& view, int itemCount, SimpleTableViewDataSource<NumberCell>::Options options = {})
        : table(Instantiate(view)),
          source(table.GetObject().Add<SimpleTableViewDataSource<NumberCell>>()),
          count(itemCount) {
        options.reloadImmediately = true;
        options.getItems = [this] {
            std::vector<NumberCell::ItemPtr> items(count);
            for (int i = 0; i < count; ++i) items[i] = std::make_shared<int>(i);
            return items;
        };
        source.Setup(table, std::move(options));
    }

    TableViewBase& table;
    SimpleTableViewDataSource<NumberCell>& source;
    int count;
};

}  // namespace glintrove
