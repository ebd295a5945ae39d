/*
 * Turns the server's stored shop tables into the older page's own list of goods. ListShopData goes
 * through the sections in order, and Describe makes one entry of each item or drops it. Within
 * Describe, Sells decides whether the good fits its section, which also ensures that SetPrice
 * finds something to take a price from. LoadShopData creates a card for each entry, and the cards
 * then place themselves on the page.
 */
#include "screens/older-shop/shop_catalog.h"

#include <optional>

#include "app/store/payment_manager.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "platform/log.h"
#include "screens/older-shop/shop_good_controller.h"
#include "screens/shop/shop_goods.h"

namespace glintrove {

namespace {

constexpr int32_t GEMS_FOR_A_VIDEO = 10;

/// One of the server's shops, and what its goods have in common.
struct Section {
    const char* shopKey;
    PurchaseTarget target;
    ShopData::Background bg;
    const char* spriteName;
};

constexpr Section SECTIONS[] = {
    {"credit_shop", PurchaseTarget::GEMS, ShopData::Background::GEM, "icon_shopItem_gems"},
    {"coin_shop", PurchaseTarget::COINS, ShopData::Background::COIN, "icon_shopItem_coins"},
    {"chest_shop", PurchaseTarget::CHEST, ShopData::Background::NONE, ""},
    {"package_shop", PurchaseTarget::PACKAGE, ShopData::Background::PACKAGE, "gift_newbie_shop"},
};

// A good in the wrong shop is dropped: one in "credit_shop" with neither a store product nor a
// video placement does not count as gems for sale.
bool Sells(const Section& section, const ShopGood& good) {
    const bool isVideo = !good.placement.empty();
    switch (section.target) {
        case PurchaseTarget::GEMS: return good.storeProduct || isVideo;
        case PurchaseTarget::COINS: return good.trade != nullptr;
        case PurchaseTarget::CHEST: return good.chest != nullptr;
        default: return good.trade || good.storeProduct;
    }
}

CHEST_TYPE ChestTypeOf(const std::string& chestKey) {
    if (chestKey == "chest_ad") return CHEST_TYPE::AD;
    if (chestKey == "valuable_chest") return CHEST_TYPE::PRECIOUS;
    return chestKey == "uncommon_chest" ? CHEST_TYPE::RARE : CHEST_TYPE::NORMAL;
}

void SetPrice(ShopData& data, const ShopGood& good) {
    // The order matters when a good has several ways to pay: a video goes before a store product,
    // and that before a cost in the game. For the first two, consumeAmount stays 0.
    if (!good.placement.empty()) {
        data.consume = ConsumeTarget::AD;
        data.priceText = "AD";
    } else if (good.storeProduct) {
        data.consume = ConsumeTarget::USD;
        data.priceText = PaymentManager::PriceOf(*good.storeProduct);
    } else {
        // Reached only without a placement and a store product. Sells has then made sure of a
        // trade or a chest for the cost to come from.
        data.consume = good.Cost()->ConsumeTargetType();
        data.consumeAmount = good.Cost()->ConsumeAmount();
        data.priceText = std::to_string(data.consumeAmount);
    }
}

std::optional<ShopData> Describe(const Section& section, const DataShopItem& item) {
    ShopGood good = ShopGood::Of(item);
    const bool isVideo = !good.placement.empty();
    // Done before the checks below, so a video in the chest shop counts as a chest whatever its
    // item holds, and is dropped if the table has no such chest.
    if (isVideo && section.target == PurchaseTarget::CHEST)
        good.chest = DataChests::GetItemForKey("advertisement_chest");
    if (!good.IsOffered() || !Sells(section, good)) return {};

    ShopData data;
    data.productID = item.productList.front().key;
    data.target = section.target;
    data.bg = section.bg;
    data.spriteName = section.spriteName;
    SetPrice(data, good);
    if (good.chest) {
        // A good made of the chest alone takes its name from the chest, and not from a trade or
        // product that the item may also have.
        data.goodName = ShopGood{.chest = good.chest}.Name();
        data.spriteName = good.chest->key;
        // The video must be tested first: "advertisement_chest" is not a key that ChestTypeOf
        // knows, and would come out as NORMAL.
        data.chestType = isVideo ? CHEST_TYPE::AD : ChestTypeOf(good.chest->key);
    } else if (isVideo) {
        // A gem video has no contents to read an amount from, so it is fixed here, and the card
        // shows "X10" without a name.
        data.targetAmount = GEMS_FOR_A_VIDEO;
    } else {
        data.goodName = good.Name();
        data.targetAmount = good.Contents()->PurchaseAmount();
    }
    return data;
}

}  // namespace

std::vector<ShopData> ListShopData() {
    std::vector<ShopData> goods;
    for (const Section& section : SECTIONS) {
        const auto shop = FindStored<DataShops>(StoreKey::SHOP, &DataShop::key, section.shopKey);
        // A missing shop leaves out its own section only; the others are still listed.
        if (!shop) continue;
        for (const DataShopItem& item : shop->itemList) {
            if (auto data = Describe(section, item)) goods.push_back(std::move(*data));
        }
    }
    return goods;
}

void LoadShopData() {
    const std::vector<ShopData> goods = ListShopData();
    Log::Info("Shop Data Count : {}", goods.size());
    for (const ShopData& good : goods) ShopGoodController::CreateShopGood(good);
}

}  // namespace glintrove
