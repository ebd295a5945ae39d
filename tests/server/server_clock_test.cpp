/*
 * Checks that the stamps in server replies correct the game's time when the device's clock is
 * wrong. The replaced clock reads deviceNow, so FetchProfile can make an exchange seem to last a
 * chosen number of seconds. The difference found by one reply stays in force for the later
 * readings, until another usable reply changes it.
 */
#include <gmock/gmock.h>

#include "core/date_time_helper.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "engine/scene/time.h"
#include "server/api/rpc_request_helper.h"
#include "server/storage/storage_manager.h"
#include "support/server_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

constexpr int64_t SERVER_NOW = 1'700'000'000;
constexpr int64_t AHEAD = 600;

/// A player whose device clock runs ten minutes ahead of the server's.
class ServerClockTest : public ServerTest {
protected:
    ServerClockTest() {
        Time::SetUnixClock([this] { return static_cast<double>(deviceNow); });
        StorageManager::GetInstance();
    }

    /// Asks for the profile, which the server stamps with `ts`. The exchange lasts `seconds` of the device's clock.
    void FetchProfile(const std::string& ts, int64_t seconds = 0) {
        // The status says that stamina was 0 at ref_ts, 75 seconds before the server's present
        // time.
        server.Answer("/data_get", {fmt::format(R"({{"suc":1,{}"data":[{{"key":"status","hash":"1","data":
            {{"stamina":0,"ref_ts":{}}}}}]}})",
                                                ts, SERVER_NOW - 75)});
        RPCRequestHelper::GetData("status", "");
        // Moved after the request is made and before the reply is handled, which makes the
        // exchange look this long.
        deviceNow += seconds;
        Settle();
    }

    int64_t deviceNow = SERVER_NOW + AHEAD;
};

TEST_F(ServerClockTest, AFastDeviceCountsStaminaByTheServersClock) {
    StoreRecord("setting", R"({"user_stamina_max":5,"refill_stamina":{"refill_interval":300,"refill_amount":1}})");
    // The fraction in the stamp must be accepted and must not show up in the client_ts sent later.
    FetchProfile(fmt::format(R"("ts":{}.4,)", SERVER_NOW));

    User player;
    player.UpdateFromStatus(Stored<Status>("status"));
    // One point takes 300 seconds, so 75 / 300 = 0.25, and 225 seconds, shown as 03:45, are left
    // until it is full.
    EXPECT_EQ(player.Stamina(), 0.25) << "75 seconds of refilling, not 675";
    EXPECT_EQ(player.GetStaminaTimeText(), "03:45");

    RPCRequestHelper::Trade("key");
    Settle();
    EXPECT_THAT(server.Requests().back().body, testing::HasSubstr(fmt::format(R"("client_ts":{},)", SERVER_NOW)));
}

TEST_F(ServerClockTest, ASlowOrUnstampedReplyLeavesTheClockAsItWas) {
    FetchProfile(fmt::format(R"("ts":{},)", SERVER_NOW));
    ASSERT_EQ(DateTimeHelper::GetCurrentTimeStamp(), SERVER_NOW);

    // The first reply takes 60 seconds and the others have a zero, negative or absent stamp. The
    // device stays ahead by 600 seconds throughout, so the expected time is worked out from
    // deviceNow, which has moved on by a minute.
    const std::pair<std::string, int64_t> replies[] = {
        {fmt::format(R"("ts":{},)", SERVER_NOW), 60}, {R"("ts":0,)", 0}, {R"("ts":-5,)", 0}, {"", 0}};
    for (const auto& [ts, seconds] : replies) {
        FetchProfile(ts, seconds);
        EXPECT_EQ(DateTimeHelper::GetCurrentTimeStamp(), deviceNow - AHEAD) << ts << " after " << seconds << " s";
    }

    // The player sets the device's clock right, which the next reply notices.
    deviceNow -= AHEAD;
    // deviceNow is SERVER_NOW + 60 at this point, equal to the stamp, so the difference drops from
    // 600 to 0.
    FetchProfile(fmt::format(R"("ts":{},)", deviceNow));
    EXPECT_EQ(DateTimeHelper::GetLocalServerTimeDiff(), 0);
}

}  // namespace
}  // namespace glintrove
