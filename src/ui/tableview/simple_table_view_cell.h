#pragma once

#include <memory>

#include "ui/nodes/ui_node.h"

namespace glintrove {

/// A list cell that redraws itself whenever it is given an item. Its view binds a button to `OnItemTapped`.
template <class ItemT>
class SimpleTableViewCell : public UINode {
public:
    using ItemPtr = std::shared_ptr<const ItemT>;

    /// Set by the data source for one showing.
    Callback<> onItemTapped;

    const ItemPtr& Item() const { return item; }

    void SetItem(ItemPtr newItem) {
        item = std::move(newItem);
        Refresh();
    }

    virtual void Refresh() = 0;
    virtual void OnItemTapped() { onItemTapped(); }

    void OnDespawned() override {
        onItemTapped = {};
        item = nullptr;
    }

protected:
    ItemPtr item;
};

}  // namespace glintrove
