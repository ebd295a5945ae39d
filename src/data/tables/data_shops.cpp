/*
 * Binds the JSON names of the shop records to their fields, from the list of shops down to the
 * products of one entry.
 */
#include "data/tables/data_shops.h"

namespace glintrove {

MemberList DataShopProduct::Members() {
    return {{"type", type}, {"key", key}};
}

MemberList DataShopItem::Members() {
    return {{"id", id}, {"asset_key", assetKey}, {"product_list", productList}, {"feature", feature}};
}

MemberList DataShop::Members() {
    return {{"key", key}, {"item_list", itemList}};
}

MemberList DataShops::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
