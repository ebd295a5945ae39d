/*
 * Names the fields of the product and advertisement tables and finds products by key. Trade
 * products carry a `requirement` as their price, while IAP products carry a store, a store product
 * id and a reference price.
 */
#include "data/tables/data_products.h"

#include "data/stored_items.h"

namespace glintrove {

MemberList DataTradeProduct::Members() {
    return {
        {"key", key}, {"name", name}, {"prerequisite", prerequisite}, {"requirement", requirement}, {"reward", reward}};
}

MemberList DataTradeProducts::Members() {
    return {{"items", items}};
}

MemberList DataIAPProduct::Members() {
    return {{"key", key},      {"store", store},        {"store_product_id", storeProductId},
            {"name", name},    {"ref_price", refPrice}, {"prerequisite", prerequisite},
            {"reward", reward}};
}

MemberList DataIAPProducts::Members() {
    return {{"items", items}};
}

MemberList DataAdvertisement::Members() {
    return {{"key", key}, {"network", network}};
}

MemberList DataAdvertisements::Members() {
    return {{"items", items}};
}

// Finding a product says nothing about whether it may be offered; its `prerequisite` has to be
// tested separately.
std::shared_ptr<const DataTradeProduct> DataTradeProducts::Find(std::string_view key) {
    return FindStored<DataTradeProducts>(StoreKey::TRADE_PRODUCT, &DataTradeProduct::key, key);
}

// Searches by the game's own `key`, not by `storeProductId`, and gives null for an unknown one.
std::shared_ptr<const DataIAPProduct> DataIAPProducts::Find(std::string_view key) {
    return FindStored<DataIAPProducts>(StoreKey::IAP_PRODUCT, &DataIAPProduct::key, key);
}

}  // namespace glintrove
