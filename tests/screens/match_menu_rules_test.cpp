/*
 * Checks the rules behind the menu screens without building any screen: stars, powerup picks,
 * ranking lines and the texts for times and statistics. The powerup rules read stored records,
 * while rankings and statistics are parsed from JSON within the test.
 */
#include <gmock/gmock.h>

#include "data/player/progress_records.h"
#include "data/player/ranking_records.h"
#include "data/tables/data_powerups.h"
#include "screens/friends/profile_texts.h"
#include "screens/powerups/powerup_picks.h"
#include "screens/rankings/ranking_lines.h"
#include "screens/stages/stage_rules.h"
#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using testing::Pair;
using MatchMenuRules = EngineTest;

std::vector<std::pair<int, int64_t>> RanksAndIds(const RankingLines& lines) {
    std::vector<std::pair<int, int64_t>> result;
    for (const auto& line : lines) result.emplace_back(line->rank, line->userId);
    return result;
}

// The number of set bits counts, not their place: 3 is 011 and lights two stars, 4 is 100 and
// lights only the first. With -1 all bits are set, and the result still has three stars.
TEST_F(MatchMenuRules, AMaskLightsOneStarForEachSetDigitFromTheHighest) {
    EXPECT_THAT(LitStars(0), ElementsAre(false, false, false));
    EXPECT_THAT(LitStars(3), ElementsAre(true, true, false));
    EXPECT_THAT(LitStars(4), ElementsAre(true, false, false));
    EXPECT_THAT(LitStars(-1), ElementsAre(true, true, true));
}

TEST_F(MatchMenuRules, ReservedPricesCountAgainstTheNextPickAndStockIsFree) {
    StoreRecord("status", R"({"credit":10,"coin":5,"level":1,"power_up_slot_count":2})");
    // "owned" has one in stock and "a" has none, so only "a" has to be paid for.
    StoreRecord("user_power_up", R"({"items":[{"power_up_id":"owned","qty":1},{"power_up_id":"a","qty":0}]})");
    StoreRecord("power_up", R"({"items":[
        {"id":"a","type":"active","requirement":{"credit":10}}, {"id":"b","requirement":{"credit":1}},
        {"id":"coins","requirement":{"coin":6}}, {"id":"late","prerequisite":{"level":2}},
        {"id":"owned","type":"active","prerequisite":{"level":2},"requirement":{"credit":99}}]})");
    using Verdict = PowerupPicks::Verdict;
    PowerupPicks picks;
    // The order matters. "a" reserves all 10 gems, so "b" fails for want of 1; "coins" needs 6 of
    // 5 coins and "late" a higher level. "owned" passes despite level 2 and a price of 99, because
    // stock skips both checks.
    const std::pair<const char*, Verdict> taps[] = {{"a", Verdict::Added},
                                                    {"b", Verdict::ShortOfGems},
                                                    {"coins", Verdict::ShortOfCoins},
                                                    {"late", Verdict::Locked},
                                                    {"owned", Verdict::Added}};
    for (const auto& [id, verdict] : taps) EXPECT_EQ(picks.TryAdd(*DataPowerups::Find(id)), verdict) << id;
    EXPECT_FALSE(picks.HasFreeSlot());

    // Removing "a" gives back its 10 gems and its slot, so "b" now fits and leaves 9.
    picks.Remove("a");
    picks.TryAdd(*DataPowerups::Find("b"));
    EXPECT_THAT(picks.Ids(), ElementsAre("owned", "b"));
    EXPECT_EQ(picks.GemsLeft(), 9);
    // Two picks are held, yet one of the two slots is free: "b" is not of type active and takes
    // none.
    EXPECT_TRUE(picks.HasFreeSlot());
}

TEST_F(MatchMenuRules, WeeklyTiesShareARankAndWorldTiesDoNot) {
    const char* json =
        R"({"list":[{"user_id":1,"progress":40},{"user_id":2,"progress":50},{"user_id":3,"progress":50}]})";
    UserGameRankWeeklys weekly;
    UserGameRanks world;
    weekly.FromSerializedData(json);
    world.FromSerializedData(json);
    // Users 2 and 3 tie at 50. The weekly list ranks both 1 and goes on with 3; the world list
    // keeps their stored order and counts 1, 2, 3.
    EXPECT_THAT(RanksAndIds(WeeklyLines(weekly)), ElementsAre(Pair(1, 2), Pair(1, 3), Pair(3, 1)));
    EXPECT_THAT(RanksAndIds(WorldLines(world, "score")), ElementsAre(Pair(1, 2), Pair(2, 3), Pair(3, 1)));
    // For solve times the smallest value leads, so user 1 with 40 comes first.
    EXPECT_EQ(WorldLines(world, "average_solve_time").front()->userId, 1);
}

TEST_F(MatchMenuRules, TimesAndStatisticsRead) {
    const std::pair<int64_t, const char*> weekly[] = {
        {-5, "00:00"}, {60, "00:60"}, {3600, "01:00:00"}, {86400, "1 day"}, {172800, "2 days"}};
    for (const auto& [seconds, text] : weekly) EXPECT_EQ(WeeklyTimeText(seconds), text);
    // Units are cut off, not rounded: 119 seconds are 1 minute, and 169200 seconds, or 47 hours,
    // are 1 day.
    const std::pair<int64_t, const char*> active[] = {
        {30, "< 1 min ago"}, {119, "1 min ago"}, {4200, "1 hour ago"}, {18000, "5 hours ago"}, {169200, "1 day ago"}};
    for (const auto& [seconds, text] : active) EXPECT_EQ(LastActiveText(seconds), text);

    UserGameStat stat;
    stat.FromSerializedData(R"({"solve":2,"fault":1,"average_solve_time":1.125,"winner":7})");
    // The leading 0 is a value the JSON lacks. Two solved and one fault give 2 / 3, or 66.67%, and
    // 1.125 lies exactly halfway and prints as 1.12.
    EXPECT_EQ(StatValuesText(stat), "0\n2\n1\n66.67%\n1.12s\n7");
}

}  // namespace
}  // namespace glintrove
