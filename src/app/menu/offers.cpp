/*
 * Decides which products and pop-ups can be offered right now, by joining the stored shop, product
 * and pop-up tables and testing the prerequisites found there. A shop item is judged by the first
 * product in its list alone. The tables are looked up again on each call, so the one thing
 * remembered between calls is the caller's `popupLimiter`.
 */
#include "app/menu/offers.h"

#include "data/stored_items.h"
#include "data/tables/data_products.h"
#include "data/tables/data_shops.h"
#include "data/tables/popups.h"

namespace glintrove {
namespace {

constexpr const char* TRADE_PRODUCT = "trade_product";
constexpr const char* IAP_PRODUCT = "iap_product";

/// Null for a product of another type, and for one that its table lacks.
std::shared_ptr<const Prerequisite> PrerequisiteOf(const DataShopProduct& sold) {
    if (sold.type == TRADE_PRODUCT) {
        if (const auto product = DataTradeProducts::Find(sold.key)) return ShareItem(product, &product->prerequisite);
    } else if (sold.type == IAP_PRODUCT) {
        if (const auto product = DataIAPProducts::Find(sold.key)) return ShareItem(product, &product->prerequisite);
    }
    return nullptr;
}

bool IsProductAvailable(const PopupTrigger& trigger) {
    // The trade key wins when both keys are set. A trigger with neither key counts as unavailable,
    // so a pop-up that names no product is not shown.
    if (!trigger.tradeProductKey.empty()) return IsTradeProductAvailable(trigger.tradeProductKey);
    return !trigger.iapProductKey.empty() && IsIAPProductAvailable(trigger.iapProductKey);
}

}  // namespace

std::vector<std::string> PackageBannerIds() {
    std::vector<std::string> ids;
    const auto shops = StoredOrEmpty<DataShops>(StoreKey::SHOP);
    for (const DataShop& shop : shops->items) {
        if (shop.key != "package_shop") continue;
        for (const DataShopItem& item : shop.itemList) {
            const auto prerequisite = item.productList.empty() ? nullptr : PrerequisiteOf(item.productList.front());
            // Nothing is filtered out here: two items that lead with the same product add its
            // banner id twice.
            if (prerequisite && prerequisite->IsMet()) ids.push_back(prerequisite->useBannerId);
        }
    }
    return ids;
}

bool IsTradeProductAvailable(const std::string& key) {
    const auto sellsIt = [&](const DataShopItem& item) {
        return !item.productList.empty() && item.productList.front().type == TRADE_PRODUCT &&
               item.productList.front().key == key;
    };
    const auto shops = StoredOrEmpty<DataShops>(StoreKey::SHOP);
    const bool isSold = std::ranges::any_of(
        shops->items, [&](const DataShop& shop) { return std::ranges::any_of(shop.itemList, sellsIt); });
    const auto product = DataTradeProducts::Find(key);
    return isSold && product && product->prerequisite.IsMet();
}

bool IsIAPProductAvailable(const std::string& storeProductId) {
    // Unlike a trade product, this one need not be listed by a shop; its row in the table and a
    // met prerequisite are enough.
    const auto product =
        FindStored<DataIAPProducts>(StoreKey::IAP_PRODUCT, &DataIAPProduct::storeProductId, storeProductId);
    return product && product->prerequisite.IsMet();
}

std::shared_ptr<const Popup> FindPopupForEvent(const std::string& eventName, std::set<std::string>& popupLimiter) {
    const auto popups = StoredOrEmpty<Popups>(StoreKey::POPUP);
    for (const Popup& popup : popups->items) {
        if (popup.trigger.showOn != eventName) continue;
        // `insert` reports false for an id already in the set. If limited pop-up A and then B
        // share an event, the first time can return A, and the next passes over A and tries B.
        if (popup.trigger.limit == "once_per_session" && !popupLimiter.insert(popup.id).second) continue;
        if (popup.prerequisite.IsMet() && IsProductAvailable(popup.trigger)) return ShareItem(popups, &popup);
    }
    return nullptr;
}

}  // namespace glintrove
