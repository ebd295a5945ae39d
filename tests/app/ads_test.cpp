/*
 * Tests video ads against a local test server. The fixture gives the SDK a function that stores
 * the video's end callback, so each test decides when and how the video ends. Show asks for a
 * video and records every outcome with its transaction id, while releases counts how often the ad
 * is reported as finished. Unix time comes from the member now, which a test can advance by hand.
 */
#include <gmock/gmock.h>

#include "app/ads/ad_helper.h"
#include "core/date_time_helper.h"
#include "engine/scene/time.h"
#include "server/network_manager.h"
#include "support/server_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

constexpr const char* STOP = "/advertisement_stop_video";

class AdsTest : public ServerTest {
protected:
    AdsTest() {
        Time::SetUnixClock([this] { return now; });
        // A video is offered only while the game server can be reached.
        server.Answer("/probe", {});
        Configure({{"APP_SERVER_BASE_URL", server.Address() + "/probe"}});
        // Asked for once the probe's address is configured, and settled before the ads start, so
        // that they find a reachable server.
        NetworkManager::GetInstance();
        Settle();
        Provide<AdSdk>(std::make_shared<HouseAdSdk>([this](auto onEnd) { endVideo = onEnd; }));
        AdManager::StartAdvertising();
        helper.onAdFinished.Add({Forever(), [this] { ++releases; }});
        server.Answer("/advertisement_start_video", {R"({"suc":1,"response":{"advertisement_transaction_id":"t1"}})"});
    }

    void Show() {
        AdHelper::ShowAd(AdHelper::AD_ID_OPEN_CHEST, "menu",
                         {Forever(), [this](AdState state, const std::optional<AdReward>& reward) {
                              outcomes.emplace_back(state, reward ? reward->transactionId : "");
                          }});
        Settle();
    }

    // Plays one second at a time and waits for open requests after each, so that replies land in
    // the game second they belong to, however slow the machine is.
    void Pass(int seconds) {
        for (; seconds > 0; --seconds) {
            Frames(FRAMES_PER_SECOND);
            while (engine.IsBusy()) Settle();
        }
    }

    int64_t Stops() const { return std::ranges::count(server.Requests(), STOP, &TlsServer::Request::path); }

    /// A minute before a UTC midnight.
    double now = 20'000 * SECONDS_PER_DAY - 60;
    AdHelper& helper = *AdHelper::GetInstance();
    std::function<void(bool)> endVideo;
    std::vector<std::pair<AdState, std::string>> outcomes;
    int releases = 0;
};

TEST_F(AdsTest, ADailyCapStartsAfreshAtMidnightAndOutlivesTheProgram) {
    AdTimer timer("cap", 0, 2);
    timer.Reset();
    EXPECT_FALSE(timer.IsReady()) << "within the second of the last view";
    timer.Reset();
    // One second before midnight, a new timer of the same name still finds both views used up. The
    // next second is midnight itself and clears them.
    now += 59;
    EXPECT_FALSE(AdTimer("cap", 0, 2).IsReady());
    now += 1;
    EXPECT_TRUE(timer.IsReady());

    // One view on the new day leaves one of two; with yesterday's two kept, this would be the
    // third.
    timer.Reset();
    now += 1;
    EXPECT_TRUE(AdTimer("cap", 0, 2).IsReady()) << "yesterday's views were carried over";
    EXPECT_FALSE(AdHelper::IsReady(AdHelper::AD_ID_GEM));
}

TEST_F(AdsTest, ASkippedVideoIsReportedAndNotCounted) {
    Show();
    endVideo(false);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(std::pair{AdState::Skipped, ""}));
    EXPECT_THAT(server.Requests().back().body, testing::HasSubstr(R"("completed":0)"));
    EXPECT_TRUE(AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST));
}

TEST_F(AdsTest, TwoSlowConfirmationsRewardOnce) {
    // The reply is held until two stop requests have come, so neither attempt is confirmed before
    // the other has left.
    server.Answer(STOP, {.body = R"({"suc":1,"response":{"reward":{"coin":5}}})", .heldUntilCount = 2});
    Show();
    // Game time races ahead, so that a second attempt leaves while the first waits for its answer.
    Time::SetScale(100'000);
    endVideo(true);
    Frames(2);
    Time::SetScale(1);
    Settle();
    // At least two, as the speeded-up clock may let out more attempts.
    EXPECT_GE(Stops(), 2);
    EXPECT_THAT(outcomes, ElementsAre(std::pair{AdState::Finished, "t1"}));
    EXPECT_EQ(releases, 1);
}

TEST_F(AdsTest, AnUnconfirmedVideoFreesThePlayerAndIsRetriedOnSchedule) {
    Show();
    endVideo(true);
    // Two attempts fall into these 24 seconds. The player is released in that time although no
    // outcome is reported yet.
    Pass(24);
    EXPECT_EQ(Stops(), 2);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(outcomes.empty());

    server.Answer(STOP, {R"({"suc":1})"});
    Pass(60);
    EXPECT_EQ(Stops(), 3);
    EXPECT_THAT(outcomes, ElementsAre(std::pair{AdState::Finished, "t1"}));
    // The late reward does not release the player a second time.
    EXPECT_EQ(releases, 1);
}

TEST_F(AdsTest, NoVideoIsOfferedOrShownWhileTheServerCannotBeReached) {
    ASSERT_TRUE(AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST));
    server.Answer("/probe", {.status = 503});
    // Moves real time on far enough for the next probe, which now gets the 503.
    engine.SkipRealTime(60);
    Settle();
    ASSERT_FALSE(NetworkManager::GetInstance()->IsNetworkAvailable());
    EXPECT_FALSE(AdHelper::IsVideoAvailable(AdHelper::AD_ID_OPEN_CHEST));
    EXPECT_FALSE(AdManager::GetInstance()->IsReady(AdsType::Banner));
    Show();
    EXPECT_THAT(outcomes, ElementsAre(std::pair{AdState::Failed, ""}));
    // Still empty, so no video was started.
    EXPECT_FALSE(endVideo);
}

TEST_F(AdsTest, ADeclinedStartFailsWithTheServersReason) {
    std::string problem;
    helper.onAdProblem.Add({Forever(), [&](const std::string& key) { problem = key; }});
    server.Answer("/advertisement_start_video", {R"({"suc":0,"error":{"code":1,"msg":"error_daily_limit"}})"});
    Show();
    EXPECT_THAT(outcomes, ElementsAre(std::pair{AdState::Failed, ""}));
    EXPECT_EQ(problem, "error_daily_limit");
    EXPECT_FALSE(endVideo);
}

TEST_F(AdsTest, ALoadResultGoesToTheRequesterOfItsOwnType) {
    std::vector<RequestState> banner, video;
    AdManager& manager = *AdManager::GetInstance();
    // Both requests are made before a frame runs, so a result delivered to the wrong type would
    // show up in the other list.
    manager.RequestAd(AdsType::Banner, {}, {Forever(), [&](RequestState state) { banner.push_back(state); }});
    manager.RequestAd(AdsType::RewardedVideo, {}, {Forever(), [&](RequestState state) { video.push_back(state); }});
    Frames(2);
    EXPECT_THAT(banner, ElementsAre(RequestState::RequestFail));
    EXPECT_THAT(video, ElementsAre(RequestState::Available));
}

}  // namespace
}  // namespace glintrove
