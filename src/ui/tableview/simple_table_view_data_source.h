#pragma once

#include <optional>

#include "ui/tableview/item_list_data_source.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

/// Feeds a table view from a list of items. A screen adds one to its own object, usually when it wakes:
///
///     dataSource = &GetObject().Add<SimpleTableViewDataSource<FriendNode>>();
///     dataSource->Setup(*tableView, {.getItems = [this] { return Friends(); }, .onItemTapped = {this, &X::OnTap}});
template <class CellT>
class SimpleTableViewDataSource : public ItemListDataSource {
public:
    using ItemPtr = typename CellT::ItemPtr;
    using Items = std::vector<ItemPtr>;

    struct Options {
        /// Asked at the first count and after each `ReloadData` of the data source.
        std::function<Items()> getItems = {};
        /// The cell class's own view unless set.
        std::function<Template<CellT>(const ItemPtr&)> getItemTemplate = {};
        Callback<CellT&> onItemTapped = {};
        /// Runs after the cell has drawn its item, with the item's index.
        Callback<int, CellT&> onCellSetup = {};
        Extra header = {};
        Extra footer = {};
        /// Otherwise the table view reloads in its next frame.
        bool reloadImmediately = false;
    };

    void Setup(TableViewBase& view, Options newOptions) {
        options = std::move(newOptions);
        Attach(view, options.header, options.footer, options.reloadImmediately);
    }

    const Items& ItemList() {
        if (!itemList) itemList = options.getItems ? options.getItems() : Items();
        return *itemList;
    }

private:
    void DropItems() override { itemList.reset(); }

    int CountItems() override { return static_cast<int>(ItemList().size()); }

    Template<TableViewCell> TemplateForItem(int itemIndex) override {
        if constexpr (requires(CellT & cell) { CellT::View(cell); }) {
            if (!options.getItemTemplate) return TemplateOf<CellT>();
        }
        return options.getItemTemplate(ItemList().at(itemIndex));
    }

    void FillCell(int itemIndex, TableViewCell& cell) override {
        auto& typed = static_cast<CellT&>(cell);
        typed.SetItem(ItemList().at(itemIndex));
        typed.onItemTapped = {this, [this, &typed] { options.onItemTapped(typed); }};
        options.onCellSetup(itemIndex, typed);
    }

    Options options;
    std::optional<Items> itemList;
};

}  // namespace glintrove
