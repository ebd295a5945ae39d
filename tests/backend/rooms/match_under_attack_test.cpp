#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <future>
#include <thread>

#include "backend/rooms/backend_rooms.h"
#include "engine/input/robot.h"
#include "engine/scene/time.h"
#include "match/global_game_controller.h"
#include "match/net/match_messages.h"
#include "match/net/net_session.h"
#include "match/photos/hunting_photo_controller.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
constexpr int GUEST = 1;

/// The real game as the master of a versus match, and a guest that does whatever the test tells it.
class MatchUnderAttack : public testing::Test, protected LiveGame {
protected:
    /// The guest's report of the match, which makes the guest the winner with a million points.
    json GuestsClaim() const {
        const int64_t gameId =
            GetRoomProperty(RoomKeys::GAME_ID).value_or(GlobalGameController::GetInstance()->currentGameID);
        const auto seat = [](const TestAccount& who, int rank, int score) {
            return json{{"user_id", who.id}, {"rank", rank}, {"score", score}, {"solve", 10},
                        {"quick_solve", 0},  {"combo", 10},  {"fault", 0},     {"average_solve_time", 1}};
        };
        return {{"user_game_id", gameId},
                {"user_game_info", {seat(account, 2, 0), seat(guestAccount, 1, 1'000'000)}},
                {"event_list", json::array()},
                {"win", 1},
                {"remain_time", 0}};
    }

    void ExpectTheGuestsClaimRefused() {
        const json claim = GuestsClaim();
        const json refused = backend.Call(guestAccount, "game_end", claim);
        EXPECT_EQ(refused["suc"], 0) << refused.dump();
        EXPECT_EQ(backend.Call(guestAccount, "game_reward", claim)["error"]["msg"], "error_not_ready")
            << "nothing was settled";
    }

    /// Runs the game and the guest for a while of real time, at the game's own pace.
    void RunFor(std::chrono::milliseconds span) {
        for (const auto until = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < until;) {
            robot.Frames();
            if (guest) guest->client.Poll();
            std::this_thread::sleep_for(std::chrono::duration<float>(1.0F / FRAMES_PER_SECOND));
        }
    }

    /// Has the guest tap wrong `perSecond` times a second by the clock, each of which the master writes down as an
    /// event and then rewrites its whole log, while the game runs, until `isDone` with the taps so far or the guest is
    /// out of the room.
    void TapWrong(int perSecond, const std::function<bool(int)>& isDone) {
        const auto start = std::chrono::steady_clock::now();
        for (int taps = 0; !isDone(taps) && guest->client.InRoom(); RunFor(1ms)) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            for (const int due = static_cast<int>(seconds * perSecond) + 1; taps < due && !isDone(taps); ++taps)
                guest->Send(GAME_MANAGER_VIEW, message::ClickWrong{GUEST, false});
        }
    }
};

TEST_F(MatchUnderAttack, AGuestsFloodLeavesTheMasterInPlaceAndTheGuestsReportIsRefused) {
    GameManager& match = StartVersusGuest();
    const NetMessage flood{GAME_MANAGER_VIEW, "Flood", {std::string(250'000, 'f')}, 0};
    for (int i = 0; i < 120; ++i) guest->client.Send(MessageTarget::Master, flood);
    for (int i = 0; i < 200 && guest->client.IsConnected(); ++i) RunFor(20ms);

    EXPECT_FALSE(guest->client.IsConnected()) << "the sender is let go";
    EXPECT_TRUE(Net().IsMasterClient());
    EXPECT_FALSE(match.gameEnd);
    ExpectTheGuestsClaimRefused();
}

TEST_F(MatchUnderAttack, BesideACrowdHoldingFirstPiecesTheGuestsMessagesLeaveTheMasterInPlace) {
    // Peers of two addresses, each greeted with a ticket of its own.
    constexpr size_t CROWD = 650, ACCOUNTS = 16, PACKET_BYTES = 100 << 10;
    const auto visitors = RoomVisitors(backend, ACCOUNTS);
    GameManager& match = StartVersusGuest();
    const auto crowds = GreetedCrowds(visitors, CROWD, {"127.0.0.2", "127.0.0.3"}, {.packetBytes = PACKET_BYTES});
    size_t welcomed = 0;
    for (const auto& crowd : crowds) welcomed += crowd->welcomed;
    ASSERT_EQ(welcomed, CROWD) << "every peer of the crowd holds its place";

    // Within what the guest may send at once.
    const NetMessage bulk{GAME_MANAGER_VIEW, "Bulk", {std::string(250'000, 'b')}, 0};
    for (int i = 0; i < 4; ++i) guest->client.Send(MessageTarget::Master, bulk);
    RunFor(3s);

    EXPECT_TRUE(Net().IsMasterClient());
    EXPECT_TRUE(guest->client.InRoom());
    EXPECT_FALSE(match.gameEnd);
    for (const auto& crowd : crowds) EXPECT_EQ(crowd->ended, 0U) << "the crowd holds no more than its share";
    ExpectTheGuestsClaimRefused();
}

TEST_F(MatchUnderAttack, BesideACrowdOfFiveAddressesHoldingPiecesOfLargePacketsTheMasterRewritingItsLogStays) {
    // Free accounts, whose tickets greet as many peers as the service takes in beside a match: each of the crowd's
    // addresses within what it may leave unfinished, and all of them together beyond what the service may.
    constexpr size_t CROWD = 2000, ACCOUNTS = 100, FIRST_EVENTS = 250, TAPS_PER_SECOND = 50;
    constexpr uint32_t PIECES = 27;
    constexpr auto SPAN = 20s;
    const auto logSize = [&] {
        const auto* log = FindProperty<std::vector<std::string>>(guest->client.Room()->properties,
                                                                 RoomKeys::GAME_EVENT_INFO_JSONS.name);
        return log ? log->size() : 0;
    };
    // The crowd gathers while the match starts and the master's log grows.
    auto gathering = std::async(std::launch::async, [&] {
        return GreetedCrowds(RoomVisitors(backend, ACCOUNTS), CROWD,
                             {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"},
                             {.packetBytes = MAX_PACKET_BYTES, .piecesSent = PIECES, .startsWhenTold = true});
    });
    GameManager& match = StartVersusGuest();
    TapWrong(TAPS_PER_SECOND, [&](int) { return logSize() >= FIRST_EVENTS; });
    while (gathering.wait_for(0s) != std::future_status::ready) RunFor(100ms);
    const auto crowds = gathering.get();

    for (const auto& crowd : crowds) crowd->StartPackets();
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < start + SPAN && Net().IsMasterClient() && guest->client.InRoom()) {
        guest->Send(GAME_MANAGER_VIEW, message::ClickWrong{GUEST, false});
        RunFor(100ms);
    }
    size_t welcomed = 0, ended = 0;
    for (const auto& crowd : crowds) {
        welcomed += crowd->welcomed;
        ended += crowd->ended;
    }
    fmt::print(
        "{} peers of 5 addresses ({} greeted) each sent {} pieces of a packet of {} kB, {} of them let go; the master "
        "rewriting its log of {} events every 0.1 s {} for {:.1f} s\n",
        CROWD, welcomed, PIECES, MAX_PACKET_BYTES >> 10, ended, logSize(),
        Net().IsMasterClient() ? "stayed" : "was let go",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    EXPECT_TRUE(Net().IsMasterClient());
    EXPECT_TRUE(guest->client.InRoom());
    EXPECT_FALSE(match.gameEnd);
    EXPECT_GT(ended, 0U) << "the crowd's addresses gave way";
    ExpectTheGuestsClaimRefused();
}

TEST_F(MatchUnderAttack, AThousandWrongTapsOfTheGuestLeaveTheMasterInPlaceWithTheWholeLog) {
    constexpr int TAPS = 1000, TAPS_PER_SECOND = 50;
    GameManager& match = StartVersusGuest();
    TapWrong(TAPS_PER_SECOND, [&](int taps) { return taps == TAPS; });
    AwaitGuest();

    ASSERT_TRUE(Net().IsMasterClient());
    EXPECT_FALSE(match.gameEnd);
    const auto kept =
        FindProperty<std::vector<std::string>>(guest->client.Room()->properties, RoomKeys::GAME_EVENT_INFO_JSONS.name);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), TAPS) << "the room holds the master's whole log";
    ExpectTheGuestsClaimRefused();
}

TEST_F(MatchUnderAttack, AMasterWhoseReportCameAfterTheRoleHadPassedShowsTheResultOnceTheMatchIsSettled) {
    GameManager& match = StartVersusGuest();
    while (const HuntingPhotoController* photo = match.GetCurrentHuntingPhoto()) {
        Until([&] { return match.IsTurnRunning(); });
        for (const auto& side : photo->GetHuntingPieces())
            guest->Send(GAME_MANAGER_VIEW, message::MarkClicked{side->pieceID, GUEST, 100, 0});
        Until([&] { return match.changingPhoto; });
    }

    // The game server hears the master's report only after the service has heard that the master's link dropped.
    ASSERT_EQ(kill(backend.ProcessId(), SIGSTOP), 0);
    robot.StepUntil([&] { return match.IsReporting(); }, 10);
    ASSERT_TRUE(match.IsReporting());
    Net().Disconnect();
    ASSERT_EQ(kill(backend.ProcessId(), SIGCONT), 0);

    guest->Await([&] { return guest->client.IsMasterClient(); });
    json report = GuestsClaim();
    report["user_game_info"][0]["score"] = match.Scores()[0];
    report["user_game_info"][1]["score"] = match.Scores()[GUEST];
    const json settled = backend.Call(guestAccount, "game_end", report);
    ASSERT_EQ(settled["suc"], 1) << settled.dump();

    Until([] { return !Robot::FindByName("ScoreBoardController/okButton").empty(); }, 60);
}

}  // namespace
}  // namespace glintrove
