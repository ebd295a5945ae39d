/*
 * Checks the rules that decide whether a player qualifies for something, can pay for it and what
 * it is worth. The fixture stores one player's records under a fixed clock, and the tests parse
 * small JSON conditions with Parsed and evaluate them against that player. Prices and formulas
 * depend on their arguments alone and need no fixture.
 */
#include <gmock/gmock.h>

#include "core/date_time_helper.h"
#include "data/rules/character_upgrades.h"
#include "data/rules/formulas.h"
#include "data/rules/prerequisite.h"
#include "data/rules/requirement.h"
#include "data/rules/reward.h"
#include "data/tables/settings.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

template <class Model>
Model Parsed(std::string_view json) {
    // Fields missing from the JSON keep the model's defaults, so a test names just those it is
    // about.
    Model model;
    model.FromSerializedDataString(json);
    return model;
}

class Rules : public EngineTest {
protected:
    Rules() {
        // The clock stands still, so the ages below are exact and the boundary cases cannot drift
        // by a second.
        Time::SetUnixClock([] { return 1e9; });
        const int64_t now = DateTimeHelper::GetCurrentTimeStamp();
        // The player registered 1000 s ago, finished the tutorial 500 s ago and, by the next
        // record, reached level 5 100 s ago.
        StoreRecord("status", fmt::format(R"({{"gender":"male","level":10,"coin":100,"credit":5,"create_ts":{},
            "tutorial_completed":1,"tutorial_complete_ts":{}}})",
                                          now - 1000, now - 500));
        StoreRecord("user_level_history", fmt::format(R"({{"items":[{{"level":5,"create_ts":{}}}]}})", now - 100));
        StoreRecord("channel", R"({"items":[{"key":"a"},{"key":"b"},{"key":"c"}]})");
        // Channel "b" has index 1 in the list above, which is what the channel condition is
        // compared with.
        StoreRecord("user_channel", R"({"channel":"b"})");
        StoreRecord("user_game_stat/0", R"({"winner":3,"today_lose":2})");
        StoreRecord("user_character",
                    R"({"items":[{"character_id":"top","level":3},{"character_id":"low","level":1}]})");
        StoreRecord("user_power_up", R"({"items":[{}]})");
        StoreRecord("user_stage", R"({"items":[{"stage_id":"s2"}]})");
        StoreRecord("user_item", R"({"items":[{"item_id":"top_shard","qty":5},{"item_id":"low_shard","qty":7}]})");
    }
};

TEST_F(Rules, EachConditionHoldsUpToItsBoundary) {
    // A row holds a member, a value that is met and the nearest kind of value that is not. In the
    // last four rows the member text closes its own quote to carry a second member, giving
    // {"trade_count_daily":1,"trade_limit_daily":2}.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"gender", R"("male")", R"("Male")"},
        {"level", "10", "11"},
        {"channel", "1", "2"},
        {"winner", "3", "4"},
        {"game_lose_daily", "2", "3"},
        {"character_count", "2", "3"},
        {"power_up_count", "1", "2"},
        {"since_register", "1000", "999"},
        {"since_tutorial_completed", "500", "499"},
        {"tutorial_completed", "1", "2"},
        {"since_level_up", R"([{"level":5,"time":100}])", R"([{"level":5,"time":99}])"},
        {"since_level_up", "[]", R"([{"level":6,"time":9999}])"},
        {"stage", R"(["s2"])", R"(["s1","s2"])"},
        {R"(trade_count_daily":1,"trade_limit_daily)", "2", "1"},
        {R"(trade_count_overall":1,"trade_limit_overall)", "2", "1"},
        {R"(iap_count_daily":1,"iap_limit_daily)", "0", "1"},
        {R"(iap_count_overall":1,"iap_limit_overall)", "0", "1"},
    };
    // Trades need a count below the limit: 1 of 2 passes, 1 of 1 does not. For purchases a limit
    // of 0 does not restrict, so it passes with a count of 1.
    for (const auto& [member, met, unmet] : cases) {
        EXPECT_TRUE(Parsed<Prerequisite>(fmt::format(R"({{"{}":{}}})", member, met)).IsMet()) << member;
        EXPECT_FALSE(Parsed<Prerequisite>(fmt::format(R"({{"{}":{}}})", member, unmet)).IsMet()) << member;
    }
}

TEST_F(Rules, TheTimeLeftIsThatOfTheFirstWindowToClose) {
    // The smallest remainder wins: 3600 - 1000 = 2600 and 900 - 500 = 400 give 400. A level not
    // yet reached counts as -1, which loses to 50 - 100 = -50 but beats 300 - 100 = 200.
    const std::pair<const char*, int64_t> cases[] = {
        {"{}", Prerequisite::UNLIMITED_TIME},
        {R"({"since_register":3600,"since_tutorial_completed":900})", 400},
        {R"({"since_level_up":[{"level":9,"time":5},{"level":5,"time":50}]})", -50},
        {R"({"since_level_up":[{"level":9,"time":5},{"level":5,"time":300}]})", -1},
    };
    for (const auto& [json, left] : cases) EXPECT_EQ(Parsed<Prerequisite>(json).GetTimeLeftInSeconds(), left) << json;
}

TEST_F(Rules, ACostIsCoveredByAnEqualBalance) {
    // The item "x" has no quantity and so asks for nothing, although the player does not own it.
    EXPECT_TRUE(
        Parsed<Requirement>(R"({"coin":100,"credit":5,"item":[{"id":"top_shard","qty":5},{"id":"x"}]})").HasEnough());
    for (const char* json :
         {R"({"coin":101})", R"({"credit":6})", R"({"stamina":1})", R"({"item":[{"id":"top_shard","qty":6}]})"}) {
        EXPECT_FALSE(Parsed<Requirement>(json).HasEnough()) << json;
    }
}

TEST_F(Rules, OnlyCharactersAtTheirTopLevelSellTheirShards) {
    StoreRecord("character", R"({"items":[{"id":"top","rarity":"r","shard_item_id":"top_shard"},
                                          {"id":"low","rarity":"r","shard_item_id":"low_shard"}]})");
    // The top level is looked up by rarity, so the level 4 of "other" must not count for these two
    // characters. For rarity "r" it is 3, whatever the order of the rows.
    StoreRecord("character_level", R"({"items":[{"rarity":"other","level":4},{"rarity":"r","level":3},
        {"rarity":"r","level":2,"upgrade_requirement":{"item":[{"type":"character_shard","qty":2}]}}]})");
    // Without a transfer reward in the settings the shards are worth nothing.
    EXPECT_EQ(ExcessCharacterShardCoins(), 0);
    StoreRecord("setting", R"({"character_shard_transfer_reward":[{"rarity":"r","reward":{"coin":10}}]})");
    // Only "top" is at level 3, so its 5 shards bring 5 * 10 coins. The 7 of "low" are still
    // needed for its upgrades.
    EXPECT_EQ(ExcessCharacterShardCoins(), 50);
    EXPECT_EQ(TopCharacterLevel("low"), 3);
    // The requirement names a type, not an item, and the character's id turns it into that
    // character's own shard.
    EXPECT_EQ(NextCharacterLevel("low", 1)->upgradeRequirement.item[0].GetItemIdByType("low"), "low_shard");
}

TEST(Prices, CoinsComeBeforeGemsAndNegativeAmountsAreNothing) {
    EXPECT_EQ(Parsed<Requirement>(R"({"coin":50,"credit":5})").ConsumeAmount(), 50);
    EXPECT_EQ(Parsed<Requirement>(R"({"coin":-1,"credit":5})").ConsumeTargetType(), ConsumeTarget::GEMS);
    EXPECT_FALSE(Parsed<Reward>(R"({"coin":-5})").ContainsReward());
    // An entry in the list is enough, even one without any fields.
    EXPECT_TRUE(Parsed<Reward>(R"({"power_up":[{}]})").ContainsReward());
    // 1799 s hold two full intervals of 600, so the price is 5 + 2 * 2 = 9. With no interval given
    // it stays at the base value.
    EXPECT_EQ(Parsed<GoldenChestRefillRequirement>(R"({"base_value":5,"increment":2,"interval":600})").PriceFor(1799),
              9);
    EXPECT_EQ(Parsed<GoldenChestRefillRequirement>(R"({"base_value":5,"increment":2})").PriceFor(1799), 5);
}

TEST(Formulas, ClampTheirArguments) {
    EXPECT_EQ(RewardUtility::GetCoins(0, 0), 700);
    // Arguments far outside the range, like this 99 or the 9999 below, must give the value at the
    // edge and not read past it.
    EXPECT_EQ(RewardUtility::GetCoins(2, 99), 2000);
    EXPECT_EQ(RewardUtility::GetRatingScore(9, 6), -10);
    EXPECT_EQ(LevelUtility::GetSkillLvByExp(10), 4);
    EXPECT_EQ(LevelUtility::GetSkillLvByExp(9999), 20);
    EXPECT_EQ(LevelUtility::GetCharacterLevelByExp(8), 3);
}

}  // namespace
}  // namespace glintrove
