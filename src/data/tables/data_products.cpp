#include "data/tables/data_products.h"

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

}  // namespace glintrove
