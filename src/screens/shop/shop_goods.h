#pragma once

#include <memory>
#include <optional>

#include "data/tables/data_chests.h"
#include "data/tables/data_products.h"
#include "data/tables/data_shops.h"

namespace glintrove {

struct PopupTrigger;

/// What a shop entry sells, looked up in the stored tables. At most one of its kinds is set.
struct ShopGood {
    /// The advertising placement of a video.
    std::string placement = {};
    std::shared_ptr<const DataChest> chest = {};
    std::shared_ptr<const DataTradeProduct> trade = {};
    std::shared_ptr<const DataIAPProduct> storeProduct = {};

    static ShopGood Of(const DataShopItem& item);
    /// What an offer sells: its trade, or else its store product, provided that a shop lists it.
    static ShopGood Of(const PopupTrigger& trigger);

    /// Whether it exists and the player meets its conditions.
    bool IsOffered() const;
    /// In the display language.
    std::string Name() const;
    /// Each is null for a kind that has none.
    const Prerequisite* Conditions() const;
    const Requirement* Cost() const;
    const Reward* Contents() const;
};

using ShopRows = std::vector<std::shared_ptr<const DataShopItem>>;

/// The entries on offer, in the shop's order: videos, chests, featured goods, packages, store products, trades.
/// The character chest is listed as a video while that is available, and at its price otherwise.
ShopRows ListShopRows(bool isChestVideoAvailable);

}  // namespace glintrove
