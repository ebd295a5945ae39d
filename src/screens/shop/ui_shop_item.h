#pragma once

#include "data/tables/data_shops.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Image;
class Label;
class PriceTag;

/// One entry of the shop: its picture, name, quantity and price. A tap anywhere on it buys.
class UIShopItem final : public SimpleTableViewCell<DataShopItem> {
public:
    Ref<Image> picture;
    Ref<Label> nameText;
    /// Coins and gems show their amount; anything else is described.
    Ref<Label> qtyText, aboutText;
    Ref<Object> featureContainer;
    Ref<PriceTag> priceTag;

    static Node View(UIShopItem& cell);

    void Refresh() override;

private:
    RoutineHandle pictureLoad;
};

}  // namespace glintrove
