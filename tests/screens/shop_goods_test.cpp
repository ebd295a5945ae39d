/*
 * Stores a small shop whose entries cover each way a good can be offered or withheld, then checks
 * which rows ListShopRows returns and which good a popup trigger leads to. Rows refer to products
 * by type and key, so the chest, store product and trade tables have to be stored along with the
 * shop.
 */
#include "screens/shop/shop_goods.h"

#include <gmock/gmock.h>

#include "data/tables/popups.h"
#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

class ShopGoodsTest : public EngineTest {
protected:
    ShopGoodsTest() {
        const auto entry = [](const char* id, const char* type, const char* key, int feature = 0) {
            // Doubled braces come out as single ones in the JSON; the plain pairs take the
            // arguments.
            return fmt::format(R"({{"id":"{}","feature":{},"product_list":[{{"type":"{}","key":"{}"}}]}})", id, feature,
                               type, key);
        };
        // Only "trade" and "store" can be sold. "spent" has used its one trade of the day, "ghost"
        // names a chest that no record has, and "empty" lists no product.
        const std::string coins =
            fmt::format("{},{},{},{},{}", entry("trade", "trade_product", "t", 2), entry("store", "iap_product", "s"),
                        entry("spent", "trade_product", "spent"), entry("ghost", "chest", "none"), R"({"id":"empty"})");
        const std::string packages =
            fmt::format("{},{},{},{}", entry("package", "trade_product", "t"), entry("featured", "iap_product", "s", 1),
                        entry("chest", "chest", "character_chest"),
                        entry("video", "advertisement", "admob_character_chest_open_free_ad"));
        StoreRecord(
            "shop",
            fmt::format(
                R"({{"items":[{{"key":"coin_shop","item_list":[{}]}},{{"key":"package_shop","item_list":[{}]}}]}})",
                coins, packages));
        StoreRecord("chest", R"({"items":[{"key":"character_chest"}]})");
        StoreRecord("iap_product", R"({"items":[{"key":"s","store_product_id":"store.s"}]})");
        StoreRecord(
            "trade_product",
            R"({"items":[{"key":"t"},{"key":"unlisted"},{"key":"spent","prerequisite":{"trade_limit_daily":1,"trade_count_daily":1}}]})");
    }

    static std::string Ids(const ShopRows& rows) {
        std::string ids;
        for (const auto& row : rows) ids += row->id + ' ';
        return ids;
    }
};

TEST_F(ShopGoodsTest, ListsWhatIsOnOfferByGroupWithTheChestEitherPaidOrAsAVideo) {
    // The flag picks the video or the paid chest, never both. Rows do not keep the stored order:
    // coin_shop is stored first, yet its goods come last.
    EXPECT_EQ(Ids(ListShopRows(true)), "video featured package store trade ");
    EXPECT_EQ(Ids(ListShopRows(false)), "chest featured package store trade ");
}

TEST_F(ShopGoodsTest, AnOfferSellsOnlyWhatAShopListsAndPrefersItsTrade) {
    PopupTrigger trigger;
    // Matched with the store_product_id of the record, not with its key "s".
    trigger.iapProductKey = "store.s";
    EXPECT_TRUE(ShopGood::Of(trigger).storeProduct);
    // The store key stays set, so both now name a good and the trade wins.
    trigger.tradeProductKey = "t";
    EXPECT_TRUE(ShopGood::Of(trigger).trade);
    // This trade exists, but no shop lists it. The store product still named by the trigger does
    // not step in for it.
    trigger.tradeProductKey = "unlisted";
    EXPECT_FALSE(ShopGood::Of(trigger).IsOffered());
}

}  // namespace
}  // namespace glintrove
