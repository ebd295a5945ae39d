#include <thread>

#include "backend/api/api_fixture.h"
#include "backend/api/rules/calendar.h"
#include "platform/digest.h"

namespace glintrove::backend {
namespace {

using EconomyTest = ApiTest;

TEST_F(EconomyTest, ChestsNeedTheirStockAndTheirPrice) {
    const Credentials ann = Register(), bob = Veteran();
    const Json golden = {{"chest_key", "golden_chest"}}, free = {{"chest_key", "free_chest"}};
    ExpectRefusal(TOO_FEW_ITEMS, ann, "chest_open", golden);
    ExpectRefusal(TOO_FEW_GEMS, ann, "chest_open", {{"chest_key", "royal_chest"}});
    const int64_t coins = Stored(ann).coin;
    const Reward loot = Succeed(ann, "chest_open", free)["response"]["reward"];
    EXPECT_EQ(Stored(ann).coin, coins + loot.coin);
    EXPECT_EQ(Stored(ann).items[loot.items.at(0).id], loot.items[0].qty);
    Succeed(ann, "chest_open", free);
    ExpectRefusal(NOT_READY, ann, "chest_open", free);

    ExpectRefusal(ALREADY_FULL, bob, "chest_refill", golden);
    Succeed(bob, "chest_open", golden);
    now += GetRow(catalogue.tables.chests, GOLDEN_CHEST).refillInterval - 2.5 * tuning.refillInterval;
    const int64_t gems = Stored(bob).credit;
    Succeed(bob, "chest_refill", golden);
    EXPECT_EQ(Stored(bob).credit, gems - tuning.refillBase - 2 * tuning.refillIncrement);
    EXPECT_EQ(Stored(bob).chests[GOLDEN_CHEST], 4);
}

TEST_F(EconomyTest, TradesKeepToTheirConditionsAndLimits) {
    const Credentials ann = Register(), bob = Veteran();
    const auto product = [](const char* key) { return Json{{"trade_product_key", key}}; };
    ExpectRefusal(NOT_FOUND, ann, "trade", product("gems_1"));
    ExpectRefusal(TOO_FEW_GEMS, ann, "trade", product("coins_3"));
    ExpectRefusal(NOT_AVAILABLE, ann, "trade", product("power_up_slot_product_1"));
    ExpectRefusal(NOT_AVAILABLE, bob, "trade", product("rising_star_pack"));
    ExpectRefusal(NOT_AVAILABLE, bob, "trade", product("comeback_kit"));
    PlayVersus(bob, 2);
    Succeed(bob, "trade", product("comeback_kit"));
    Succeed(bob, "trade", product("power_up_slot_product_1"));
    EXPECT_EQ(Record(bob, "status")["power_up_slot_count"], 3);
    ExpectRefusal(NOT_AVAILABLE, bob, "trade", product("power_up_slot_product_1"));

    Succeed(ann, "trade", product("daily_gift"));
    ExpectRefusal(DAILY_LIMIT, ann, "trade", product("daily_gift"));
    now += DAY_SECONDS;
    Succeed(ann, "trade", product("daily_gift"));
}

TEST_F(EconomyTest, OnlyAGenuineReceiptPaysAndOnlyOnceAmongManyCallers) {
    const Credentials ann = Register(), bob = Register();
    const std::string receipt = R"({"orderId":"1","productId":"glintrove.gems_1"})";
    const auto purchase = [&](const char* key, const std::string& signingKey) {
        return Json{{"iap_product_key", key}, {"receipt", receipt}, {"signature", HmacSha256Hex(signingKey, receipt)}};
    };
    ExpectRefusal(BAD_RECEIPT, ann, "iap_verify", purchase("gems_1", "another key"));
    ExpectRefusal(BAD_RECEIPT, ann, "iap_verify", purchase("gems_3", signing.storeKey));

    const int64_t gems = Stored(ann).credit;
    std::atomic<int> announced = 0;
    std::vector<std::jthread> callers;
    for (const Credentials& who : {ann, bob, ann, bob, ann, bob}) {
        callers.emplace_back(
            [&, who] { announced += Send(who, "iap_verify", purchase("gems_1", signing.storeKey)).contains("extra"); });
    }
    callers.clear();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Stored(ann).credit + Stored(bob).credit, 2 * gems + 100);
}

TEST_F(EconomyTest, AVideoPaysOnceForItsOwnPlacementUnderTheDailyCap) {
    const Credentials ann = Register(), bob = Register();
    const Json stamina = WatchVideo(ann, "admob_refill_stamina_ad");
    const double refilled = Stored(ann).stamina;
    EXPECT_GT(refilled, tuning.staminaMax);
    const Json report = {{"advertisement_transaction_id", stamina}, {"completed", 1}};
    EXPECT_EQ(Succeed(ann, "advertisement_stop_video", report)["response"]["reward_granted"], 0);
    EXPECT_EQ(Stored(ann).stamina, refilled);

    const std::string placement = "admob_character_chest_open_free_ad";
    const auto chestFor = [](const Json& view) {
        return Json{{"chest_key", "character_chest"}, {"advertisement_transaction_id", view}};
    };
    ExpectRefusal(VIDEO_NOT_WATCHED, ann, "chest_open", chestFor(stamina));
    ExpectRefusal(VIDEO_NOT_WATCHED, ann, "chest_open", chestFor(WatchVideo(ann, placement, 0)));
    Json spare = Succeed(ann, "advertisement_start_video", {{"advertisement_key", placement}})["response"];
    const Json watched = WatchVideo(ann, placement);
    ExpectRefusal(VIDEO_NOT_WATCHED, bob, "chest_open", chestFor(watched));
    Succeed(ann, "chest_open", chestFor(watched));
    EXPECT_EQ(Stored(ann).credit, Stored(bob).credit);
    ExpectRefusal(ALREADY_CLAIMED, ann, "chest_open", chestFor(watched));

    spare["completed"] = 1;
    ExpectRefusal(DAILY_LIMIT, ann, "advertisement_stop_video", spare);
    ExpectRefusal(DAILY_LIMIT, ann, "advertisement_start_video", {{"advertisement_key", placement}});
    now += DAY_SECONDS;
    WatchVideo(ann, placement);
}

TEST_F(EconomyTest, UpgradesCostShardsAndOnlyTheSurplusIsSold) {
    const Credentials bob = Veteran();
    ExpectRefusal(TOO_FEW_ITEMS, bob, "character_upgrade", {{"character_id", "bubbin"}});
    ExpectRefusal(ALREADY_FULL, bob, "character_upgrade", {{"character_id", "tock"}});
    ExpectRefusal(NOT_AVAILABLE, bob, "character_upgrade", {{"character_id", "nova_b"}});
    ExpectRefusal(NOT_AVAILABLE, bob, "skill_upgrade", {{"skill_id", "Lock"}});

    Account expected = Stored(bob);
    Succeed(bob, "character_upgrade", {{"character_id", "sprig"}});
    Succeed(bob, "skill_upgrade", {{"skill_id", "Guard"}});
    Succeed(bob, "character_shard_transfer");
    Succeed(bob, "skill_shard_transfer");
    ExpectRefusal(TOO_FEW_ITEMS, bob, "character_shard_transfer");
    Account after = Stored(bob);
    EXPECT_EQ(after.coin, expected.coin - 800 - 100 + 20 * 10 + 6 * 20);
    EXPECT_EQ(after.characters["sprig"], 2);
    EXPECT_EQ(after.skills["Guard"], 2);
    EXPECT_EQ(after.items["sprig_shard"], expected.items["sprig_shard"] - 80);
    EXPECT_EQ(after.items["tock_shard"], 0);
}

TEST_F(EconomyTest, MissionsResetAt1600UtcWhileAchievementsClimbTheirTiers) {
    const Credentials bob = Veteran();
    const Json mission = {{"mission_id_list", {"mission_chests"}}},
               achievement = {{"achievement_id_list", {"achievement_chests"}}};
    const auto chestGoal = [&](const char* key) {
        const Json items = Record(bob, key)["items"];
        return *std::ranges::find_if(items, [](const Json& goal) { return goal["group"] == "chests"; });
    };
    ExpectRefusal(NOT_READY, bob, "mission_claim", mission);
    for (int opened = 0; opened < 3; ++opened) Succeed(bob, "chest_open", {{"chest_key", "power_chest"}});
    EXPECT_EQ(chestGoal("user_mission")["progress"], 1);
    Succeed(bob, "mission_claim", mission);
    now = START + 3599;
    ExpectRefusal(ALREADY_CLAIMED, bob, "mission_claim", mission);
    now = START + 3600;
    EXPECT_EQ(chestGoal("user_mission")["claimed"], 0);
    EXPECT_EQ(chestGoal("user_mission")["progress"], 0);

    EXPECT_EQ(chestGoal("user_achievement")["progress"], 2);
    Succeed(bob, "achievement_claim", achievement);
    EXPECT_EQ(chestGoal("user_achievement")["tier"], 1);
    EXPECT_EQ(chestGoal("user_achievement")["progress"], 3);
    ExpectRefusal(NOT_READY, bob, "achievement_claim", achievement);
}

}  // namespace
}  // namespace glintrove::backend
