/*
 * Runs the launcher against a room service in the same process and checks who gets which seat, how
 * a player returns to a match and when the search is given up. The fixture points the settings at
 * the service, sets up the user and hands out tickets, all before a test connects. Tests then open
 * a room, let guests join and step the game until a condition holds. Guests are stepped along with
 * the game, since both ends must run for a reply to arrive.
 */
#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "backend/rooms/room_service.h"
#include "core/general_config.h"
#include "data/config/game_settings.h"
#include "engine/assets/preferences.h"
#include "engine/scene/time.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_identity.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/net/seat_table.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/room_guest.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

class WaitingRoomTest : public EngineTest {
protected:
    // The service is a member, so it already listens when this body asks for its port. The cast
    // has a single character, which makes the fallback for an unknown name predictable.
    WaitingRoomTest() {
        const auto settings = home.Path() / "settings.json";
        // Doubled braces come out of the formatting as single ones, which leaves plain JSON with
        // the port filled in.
        WriteFile(settings, fmt::format(R"({{"ROOM_SERVER_ADDRESS": "127.0.0.1:{}"}})", service->Port()));
        GeneralConfig::Load(settings);
        CharacterList cast;
        cast.list.emplace_back().id = "sprig";
        GameSettings::GetInstance()->SetCharacterSettings(cast);
        User::SetCurrent(std::make_shared<User>("7", "Ann"));
        User::Current()->character = GameSettings::GetInstance()->GetCharacterSettings("sprig");
        // An empty `gaveUpFor` means that the launcher has not given up, so tests can wait for it
        // to be filled.
        launcher.gaveUp.Add({Forever(), [this](const std::string& reason) { gaveUpFor = reason; }});
        launcher.ticketIssuer = [this](const std::string& userId) { return service->IssueTicket(userId, "Ann"); };
    }

    // Gives false when the time runs out, so a test can also use it to check that something does
    // not happen.
    bool Until(const std::function<bool()>& condition, float seconds = 10) {
        return StepWithGuests(robot, guests, condition, seconds);
    }

    void OpenRoom() {
        launcher.ConnectToNet();
        // Being in the room is not enough: the launcher's remaining requests must be through as
        // well before a test goes on.
        ASSERT_TRUE(Until([] { return Net().InRoom() && !Net().IsBusy(); }));
    }

    // Expects exactly two players afterwards, so it suits a room that holds only the host.
    RoomGuest& Join(const std::string& userId) {
        RoomGuest& guest = guests.emplace_back(userId, "7", service->IssueTicket(userId, "Guest"));
        EXPECT_TRUE(Until([&] { return Net().Room()->PlayerCount() == 2; }));
        return guest;
    }

    std::vector<std::string> Seats() const {
        std::vector<std::string> ids;
        for (const auto& user : global.GetAllUsers()) ids.push_back(user ? user->id : "");
        return ids;
    }

    // Port 0 lets the system pick a free one. The optional allows a test to shut the service down
    // midway.
    std::optional<backend::RoomService> service{std::in_place, "127.0.0.1", 0};
    GlobalGameController& global = *GlobalGameController::GetInstance();
    NetworkLauncher& launcher = *NetworkLauncher::GetInstance();
    // A list keeps its elements in place, so the reference from Join stays valid when another
    // guest is added.
    std::list<RoomGuest> guests;
    std::string gaveUpFor;
};

TEST_F(WaitingRoomTest, TheComputerTakesTheSeatAfterFifteenSecondsAndTheRoomCloses) {
    OpenRoom();
    robot.Step(14);
    EXPECT_THAT(Seats(), ElementsAre("7", "", "*ai*1*dummy*", "*ai*2*dummy*"));
    // Brings the wait to 15.5 seconds, just past the limit that the 14 seconds before stayed
    // under.
    robot.Step(1.5F);
    EXPECT_THAT(Seats(), ElementsAre("7", "*ai*3", "*ai*1*dummy*", "*ai*2*dummy*"));
    EXPECT_FALSE(Net().Room()->options.isOpen);
}

TEST_F(WaitingRoomTest, APersonKeepsTheSeatHoweverSlowToSpeakAndTheComputerTakesItIfTheyLeave) {
    OpenRoom();
    const double opened = Time::Now();
    RoomGuest& guest = Join("8");
    Frames(30);
    // The guest is in the room but has not introduced itself, so the seat stays empty and does not
    // go to the computer.
    EXPECT_EQ(Seats()[1], "");

    guest.Introduce("no such character");
    // The guest is told about every seat, one message for each.
    ASSERT_TRUE(Until([&] { return guest.Received<message::SendUserList>().size() == SEAT_COUNT; }));
    EXPECT_THAT(Seats(), ElementsAre("7", "8", "*ai*1*dummy*", "*ai*2*dummy*"));
    // The name it gave matches no character, so it plays the one that exists.
    EXPECT_EQ(global.GetUser(1)->character->id, "sprig");

    // A departure sets the wait back, but the computer still leaves the seat to a person for 15 s of the room.
    guest.client.Disconnect();
    ASSERT_TRUE(Until([&] { return Seats()[1] == "*ai*3"; }, 20));
    // `opened` is read only after the room was entered, so the measured time may fall short by a
    // frame.
    EXPECT_GE(Time::Now() - opened, 15 - FRAME_SECONDS);
    EXPECT_EQ(global.GetReadyUserCount(), SEAT_COUNT);
}

TEST_F(WaitingRoomTest, AGuestCannotChooseASeatOrANameThatIsNotTheirs) {
    OpenRoom();
    RoomGuest& guest = Join("8");
    // Asks for seat 0, which belongs to the host.
    const int32_t view = guest.Introduce("sprig", 0);
    // Next come a seat number past the table, another user's ID, a seat list sent by a guest and a
    // message whose arguments have the wrong number and types.
    guest.Send(view, message::SendSelfToMasterClient{"Guest", "8", "sprig", 0, {}, {}, 99});
    guest.Send(view, message::SendSelfToMasterClient{"Guest", "9", "sprig", 0, {}, {}, 1});
    guest.Send(view, message::SendUserList{"8", "Guest", 0, "sprig", {}, 0});
    guest.client.Send(MessageTarget::Master, {view, "SendSelfToMasterClient", {1, 2.0}, 0});
    // Set last, as a marker: once the host sees it, the messages sent before it have arrived too.
    guest.client.SetRoomProperty("done", true);
    ASSERT_TRUE(Until([] { return Net().Room()->properties.contains("done"); }));
    EXPECT_THAT(Seats(), ElementsAre("7", "", "*ai*1*dummy*", "*ai*2*dummy*"));
}

TEST_F(WaitingRoomTest, ARejoinWaitsOutTheOldConnectionButNotAFinishedMatch) {
    OpenRoom();
    RoomGuest& guest = Join("8");
    guest.Introduce("sprig");
    ASSERT_TRUE(Until([&] { return global.GetReadyUserCount() == SEAT_COUNT; }));
    // Dropping out resets the local seats, so the ones expected after the return must come from
    // what is published in the room here.
    SeatTable::PublishSeats();
    Shared<World>().AddScene(MATCH_SCENE, [] { return std::vector<Node>(); });
    Net().LoadScene(MATCH_SCENE);
    // Leaves the match as a lost connection would, and marks it as one to return to. It waits
    // until the guest sees itself alone, so the service has let the old player go. The frames at
    // the start let pending changes go out before the connection closes.
    const auto dropOut = [&] {
        Frames();
        Net().Disconnect();
        global.Reset();
        NetworkLauncher::SetDcKey();
        guest.Await([&] { return guest.client.Room()->PlayerCount() == 1; });
        Frames();
    };

    dropOut();
    // A second client under the player's own ID plays the connection that the service has not yet
    // dropped.
    RoomGuest& oldConnection = guests.emplace_back("7", "7", service->IssueTicket("7", "Ann"));
    launcher.ConnectToNet();
    // For these two seconds the ID is still taken, so the launcher has to keep trying and must not
    // give up.
    robot.Step(2);
    oldConnection.client.Disconnect();
    guest.Await([&] { return guest.client.Room()->PlayerCount() == 1; });
    ASSERT_TRUE(Until([] { return Net().InRoom(); }));
    EXPECT_THAT(Seats(), ElementsAre("7", "8", "*ai*1*dummy*", "*ai*2*dummy*"));

    SetRoomProperty(RoomKeys::GAME_END, true);
    dropOut();
    launcher.ConnectToNet();
    ASSERT_TRUE(Until([&] { return !gaveUpFor.empty(); }));
    EXPECT_EQ(gaveUpFor, "prompt_game_room_not_exist");
    // Giving up also clears the mark, so the game does not try to return to the finished match
    // again.
    EXPECT_FALSE(NetworkLauncher::CheckIfDisconnected() || Net().IsConnected());
}

TEST_F(WaitingRoomTest, AWrongRoomNameJoinsNothingAndALostServiceEndsTheSearch) {
    launcher.ConnectAndJoinRoom("nowhere");
    EXPECT_FALSE(Until([] { return Net().InRoom(); }, 1));

    OpenRoom();
    // Destroys the service and with it the connection.
    service.reset();
    while (gaveUpFor.empty() && Net().IsConnected()) Frames();
    // The loop may end on the lost connection before the reason is handed on, so one more frame is
    // given.
    Frames();
    EXPECT_EQ(gaveUpFor, "prompt_connection_lost");
}

TEST_F(WaitingRoomTest, AHostedRoomIsFoundByItsNameAndNotByARandomSearch) {
    /// Someone who searches at random as the game does, in any channel.
    struct Searcher : RoomListener {
        void OnConnectedToMaster() override {
            client.JoinRandomRoom(NetworkLauncher::LOBBY, fmt::format("{} <= 99", RoomKeys::CHANNEL.name),
                                  NetworkLauncher::MAX_PLAYERS);
        }
        // The failure is recorded, because not being in a room could also mean that no answer has
        // come yet.
        void OnNetRandomJoinFailed(JoinError /*error*/) override { hasFailed = true; }
        RoomClient client{*this, [] { return 0.0; }};
        bool hasFailed = false;
    };

    launcher.HostPrivateRoom();
    ASSERT_TRUE(Until([] { return Net().InRoom() && !Net().IsBusy(); }));
    Searcher searcher;
    searcher.client.Connect(NetworkLauncher::SettingsFor("8", service->IssueTicket("8", "Guest")));
    // The searcher is no part of the game, so headless frames would not wait for its replies: wait in real time.
    using namespace std::chrono_literals;
    // Entering a room ends the wait as well, so a wrong match fails at once and not after ten
    // seconds.
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         !searcher.hasFailed && !searcher.client.InRoom() && std::chrono::steady_clock::now() < deadline;) {
        searcher.client.Poll();
        Frames();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(searcher.hasFailed);
    EXPECT_FALSE(searcher.client.InRoom());
    // The room is still open to someone who asks for it by name.
    Join("9");
}

TEST_F(WaitingRoomTest, AnIdentityKnowsWhatItsOwnerHas) {
    OpenRoom();
    RoomGuest& guest = Join("8");
    NetIdentity& identity = *NetIdentity::CreateIdentity();
    // Two objects are created and one is given away, so the identity should list only the other as
    // its own.
    const int32_t kept = NetIdentity::NetInstantiate("NetIdentity")->ViewId();
    const int32_t given = NetIdentity::NetInstantiate("NetIdentity")->ViewId();
    NetIdentity::TransferOwnership(given, guest.client.LocalActor());
    EXPECT_THAT(identity.ownViews, ElementsAre(kept));

    identity.DestroyAllObjects();
    // Checked in the guest's copy of the room: the host's object goes, and the one given away
    // outlives its creator's clean-up.
    ASSERT_TRUE(
        Until([&] { return guest.client.Room()->FindObject(given) && !guest.client.Room()->FindObject(kept); }));
    EXPECT_EQ(guest.client.Room()->FindObject(given)->owner, guest.client.LocalActor());
}

}  // namespace
}  // namespace glintrove
