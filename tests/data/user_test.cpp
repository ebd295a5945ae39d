/*
 * Checks how a stored profile becomes the stamina and chest counts that a player sees. GiveProfile
 * stores a "status" record dated some seconds back and hands it to the fixture's User, whose
 * getters add what has refilled since. The rules for refilling come from separate "setting" and
 * "chest" records. The clock stands still, so a record's age is exact.
 */
#include "data/player/user.h"

#include <gmock/gmock.h>

#include "core/date_time_helper.h"
#include "data/stored_items.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

class Player : public EngineTest {
protected:
    Player() {
        Time::SetUnixClock([] { return 1e9; });
    }

    void GiveProfile(double stamina, double goldenChests, int64_t secondsAgo) {
        // The key comes twice on purpose: the later count must win over the 0 before it.
        StoreRecord("status",
                    fmt::format(R"({{"stamina":{},"ref_ts":{},"chest_count":[{{"key":"golden_chest","count":0}},
            {{"key":"golden_chest","count":{}}}]}})",
                                stamina, DateTimeHelper::GetCurrentTimeStamp() - secondsAgo, goldenChests));
        user.UpdateFromStatus(Stored<Status>("status"));
    }

    User user;
};

TEST_F(Player, StaminaRefillsWithTime) {
    StoreRecord("setting", R"({"user_stamina_max":5,"refill_stamina":{"refill_interval":400,"refill_amount":1}})");
    // At one point per 400 seconds, 100 seconds turn 3.5 into 3.75, and the missing quarter takes
    // 100 more, "01:40". A record dated ahead of the clock adds nothing. Stamina may pass its
    // maximum of 5, and then no text is shown.
    const std::tuple<double, int64_t, double, const char*> cases[] = {
        {3.5, 100, 3.75, "01:40"}, {3.5, -100, 3.5, "03:20"}, {4, 400, 5, "FULL"}, {4, 800, 6, ""}};
    for (const auto& [stored, secondsAgo, stamina, text] : cases) {
        GiveProfile(stored, 0, secondsAgo);
        EXPECT_EQ(user.Stamina(), stamina);
        EXPECT_EQ(user.GetStaminaTimeText(), text);
    }
}

TEST_F(Player, ChestsRefillUpToTheirMaximum) {
    StoreRecord("chest", R"({"items":[{"key":"golden_chest","max_count":3,"refill_interval":3600}]})");
    EXPECT_EQ(user.GoldenChestCount(), 0);
    GiveProfile(0, 1.5, 2700);
    // 2700 of 3600 seconds add 0.75 to 1.5. The count drops the fraction of 2.25, and the next
    // chest is 0.75 of an interval away.
    EXPECT_EQ(user.GoldenChestCount(), 2);
    EXPECT_EQ(user.GetGoldenChestTimeText(), "45:00");
    GiveProfile(0, 1.5, 99999);
    EXPECT_EQ(user.GoldenChestCount(), 3);
    EXPECT_EQ(user.GetGoldenChestTimeText(), "MAX");
    EXPECT_EQ(user.GetFreeChestRefillTimeLeft(), -1);
}

TEST_F(Player, NothingRefillsWithoutARule) {
    GiveProfile(2, 1, 0);
    EXPECT_EQ(user.Stamina(), 2);
    StoreRecord("setting", R"({"user_stamina_max":5})");
    StoreRecord("chest", R"({"items":[{"key":"golden_chest","max_count":3}]})");
    GiveProfile(2, 1, 500);
    EXPECT_EQ(user.Stamina(), 2);
    EXPECT_EQ(user.GetStaminaTimeText(), "");
    EXPECT_EQ(user.GetChestCount("golden_chest"), 1);
}

TEST_F(Player, SurvivesPacking) {
    user = User("7*ai*", "Zoë");
    // A value beyond 32 bits shows that packing does not narrow it.
    user.coins = int64_t{1} << 40;
    user.powerups = {"a", "b"};
    const std::string bytes = User::Pack(user);
    const auto copy = User::Unpack(bytes);
    EXPECT_EQ(std::tie(copy->name, copy->coins, copy->powerups, copy->gender),
              std::tie(user.name, user.coins, user.powerups, user.gender));
    EXPECT_EQ(User::Unpack(bytes.substr(0, bytes.size() / 2)), nullptr);
}

}  // namespace
}  // namespace glintrove
