/*
 * Checks which package banners and event popups a player is offered when the products behind them
 * have prerequisites. The fixture stores the shop and product records, and the tests then move the
 * player from level 1 to level 5 and compare the answers. Level 5 opens "pack", while "sold" can
 * be had from the start.
 */
#include "app/menu/offers.h"

#include <gmock/gmock.h>

#include "data/player/status.h"
#include "data/player/user.h"
#include "data/tables/popups.h"
#include "server/storage/storage_manager.h"
#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

class OffersTest : public EngineTest {
protected:
    OffersTest() {
        StoreRecord("shop", R"({"items": [{"key": "package_shop", "item_list": [{"product_list": []},
            {"product_list": [{"type": "trade_product", "key": "sold"}]}, {"product_list": [{"type": "iap_product", "key": "pack"}]}]}]})");
        StoreRecord("trade_product",
                    R"({"items": [{"key": "sold", "prerequisite": {"use_banner_id": "a"}}, {"key": "unlisted"}]})");
        StoreRecord(
            "iap_product",
            R"({"items": [{"key": "pack", "store_product_id": "store.pack", "prerequisite": {"use_banner_id": "b", "level": 5}}]})");
        SetLevel(1);
    }

    static void SetLevel(int level) {
        StoreRecord("status", fmt::format(R"({{"level": {}}})", level));
        // Reads back the record stored just above, so the two lines must keep this order.
        User::Current()->UpdateFromStatus(Stored<Status>("status"));
    }

    std::string Offered() {
        // The limiter lives as long as the test, so a once-per-session popup that one call used up
        // stays used up for the next.
        const auto popup = FindPopupForEvent("win", limiter);
        return popup ? popup->id : "";
    }

    std::set<std::string> limiter;
};

TEST_F(OffersTest, PackagesFollowTheirPrerequisites) {
    EXPECT_THAT(PackageBannerIds(), testing::ElementsAre("a"));
    SetLevel(5);
    EXPECT_THAT(PackageBannerIds(), testing::ElementsAre("a", "b"));
}

TEST_F(OffersTest, AnEventBringsUpTheFirstPopupWhoseProductCanBeHad) {
    StoreRecord("popup", R"({"items": [
        {"id": "other event", "trigger": {"show_on": "lose", "trade_product_key": "sold"}},
        {"id": "no product", "trigger": {"show_on": "win"}},
        {"id": "in no shop", "trigger": {"show_on": "win", "trade_product_key": "unlisted", "iap_product_key": "store.pack"}},
        {"id": "missed its turn", "trigger": {"show_on": "win", "limit": "once_per_session", "iap_product_key": "store.pack"}},
        {"id": "once", "trigger": {"show_on": "win", "limit": "once_per_session", "trade_product_key": "sold"}},
        {"id": "always", "trigger": {"show_on": "win", "iap_product_key": "store.pack"}}]})");
    EXPECT_EQ(Offered(), "once");
    EXPECT_EQ(Offered(), "");
    SetLevel(5);
    // "missed its turn" stands earlier in the list and its product is open at level 5, yet
    // "always" comes up: passing it over at level 1 has spent its one chance.
    EXPECT_EQ(Offered(), "always");
    EXPECT_EQ(Offered(), "always");
}

}  // namespace
}  // namespace glintrove
