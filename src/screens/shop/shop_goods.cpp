/*
 * Resolves shop entries and popup triggers to the stored record they sell, and builds the list of
 * rows that the shop shows. ShopGood::Of finds the record, and the other methods then choose the
 * field that fits its kind. ListShopRows runs each entry through both, drops what is not offered
 * and sorts the rest by group.
 */
#include "screens/shop/shop_goods.h"

#include "app/ads/ad_helper.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/popups.h"

namespace glintrove {
namespace {

// The order of the names is the order of the rows, because the groups are the keys of a sorted
// map.
enum class RowGroup { Videos, Chests, Featured, Packages, StoreProducts, Trades };

RowGroup GroupOf(const DataShop& page, const DataShopItem& item, const ShopGood& good) {
    if (!good.placement.empty()) return RowGroup::Videos;
    if (good.chest) return RowGroup::Chests;
    // Tested after videos and chests, so a featured chest stays among the chests.
    if (item.feature == 1) return RowGroup::Featured;
    if (page.key == "package_shop") return RowGroup::Packages;
    return good.storeProduct ? RowGroup::StoreProducts : RowGroup::Trades;
}

}  // namespace

ShopGood ShopGood::Of(const DataShopItem& item) {
    if (item.productList.empty()) return {};
    const DataShopProduct& product = item.productList.front();
    if (product.type == "advertisement") return {.placement = product.key};
    if (product.type == "chest") return {.chest = DataChests::GetItemForKey(product.key)};
    if (product.type == "trade_product") return {.trade = DataTradeProducts::Find(product.key)};
    if (product.type == "iap_product") return {.storeProduct = DataIAPProducts::Find(product.key)};
    return {};
}

ShopGood ShopGood::Of(const PopupTrigger& trigger) {
    // `shops` is held for the whole loop, since `page` and `item` refer into it.
    for (const auto shops = StoredOrEmpty<DataShops>(StoreKey::SHOP); const DataShop& page : shops->items) {
        for (const DataShopItem& item : page.itemList) {
            ShopGood good = Of(item);
            // A trigger with a trade key is matched by that alone; its store key counts only
            // without one.
            const bool isMatch = trigger.tradeProductKey.empty()
                                     ? good.storeProduct && good.storeProduct->storeProductId == trigger.iapProductKey
                                     : good.trade && good.trade->key == trigger.tradeProductKey;
            if (isMatch) return good;
        }
    }
    return {};
}

bool ShopGood::IsOffered() const {
    // A record that was not found leaves all kinds unset, and so is not offered. Chests and videos
    // have no conditions and need only exist.
    return Conditions() ? Conditions()->IsMet() : chest || !placement.empty();
}

std::string ShopGood::Name() const {
    if (!placement.empty()) return DataTexts::GetTextForKey("shop_video");
    return DataTexts::GetTextForKey(chest ? chest->name : trade ? trade->name : storeProduct ? storeProduct->name : "");
}

// The result points into the record that this good shares, so it must not outlive that record.
const Prerequisite* ShopGood::Conditions() const {
    return trade ? &trade->prerequisite : storeProduct ? &storeProduct->prerequisite : nullptr;
}

const Requirement* ShopGood::Cost() const {
    return chest ? &chest->requirement : trade ? &trade->requirement : nullptr;
}

const Reward* ShopGood::Contents() const {
    return trade ? &trade->reward : storeProduct ? &storeProduct->reward : nullptr;
}

ShopRows ListShopRows(bool isChestVideoAvailable) {
    const auto shops = StoredOrEmpty<DataShops>(StoreKey::SHOP);
    // Entries with the same key keep their order of insertion, which is the shop's own order
    // within a group.
    std::multimap<RowGroup, const DataShopItem*> groups;
    for (const DataShop& page : shops->items) {
        for (const DataShopItem& item : page.itemList) {
            const ShopGood good = ShopGood::Of(item);
            // With the video available the character chest is left out, and without it the video
            // is, so the two do not appear together.
            const bool isReplaced = isChestVideoAvailable ? good.chest && good.chest->key == "character_chest"
                                                          : good.placement == AdHelper::AD_ID_OPEN_CHEST;
            if (good.IsOffered() && !isReplaced) groups.emplace(GroupOf(page, item, good), &item);
        }
    }
    ShopRows rows;
    for (const auto& [group, item] : groups) rows.push_back(ShareItem(shops, item));
    return rows;
}

}  // namespace glintrove
