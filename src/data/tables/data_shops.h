#pragma once

#include "core/json/record.h"

namespace glintrove {

/// What a shop entry sells.
struct DataShopProduct : Record {
    /// The table that `key` points into: "trade_product", "iap_product", "chest" or "advertisement".
    std::string type;
    std::string key;

    MemberList Members() override;
};

/// One entry of a shop.
struct DataShopItem : Record {
    std::string id;
    /// Its banner in the bundle "banners"; may be empty.
    std::string assetKey;
    /// Only the first is sold.
    std::vector<DataShopProduct> productList;
    /// 1 marks a featured entry.
    int32_t feature = 0;

    MemberList Members() override;
};

struct DataShop : Record {
    std::string key;
    std::vector<DataShopItem> itemList;

    MemberList Members() override;
};

struct DataShops : Record {
    std::vector<DataShop> items;

    MemberList Members() override;
};

}  // namespace glintrove
