#include "backend/rooms/room_service.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <list>

#include "platform/rooms/room_client.h"
#include "platform/rooms/room_link.h"
#include "platform/rooms/wire.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Steady = std::chrono::steady_clock;

/// A client that writes down what happens to it.
struct Player : RoomListener {
    void OnDisconnectedFromNet() override { Note("disconnected"); }
    void OnFailedToConnectToNet(DisconnectCause cause) override { Note("failed {}", ToText(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Note("lost {}", ToText(cause)); }
    void OnLeftRoom() override { Note("left"); }
    void OnNetCreateRoomFailed(JoinError reason) override { error = reason; }
    void OnNetJoinRoomFailed(JoinError reason) override { error = reason; }
    void OnNetRandomJoinFailed(JoinError reason) override { error = reason; }
    void OnNetPlayerDisconnected(const RoomPlayer& player) override { Note("{} left", player.userId); }
    void OnMasterClientSwitched(const RoomPlayer& master) override { Note("{} is master", master.userId); }
    void OnMessage(const NetMessage& message) override { Note("{} from {}", message.name, message.sender); }
    void OnObjectCreated(const NetObject& object) override { Note("created {}", object.templateName); }
    void OnLoadScene(const std::string& scene) override { Note("load {}", scene); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        events.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    bool Saw(const std::string& event) const { return std::count(events.begin(), events.end(), event) > 0; }
    void Send(MessageTarget target, const std::string& name) { client.Send(target, {1, name, {}, 0}); }

    double localTime = 0;
    RoomClient client{*this, [this] { return localTime; }};
    std::vector<std::string> events;
    std::optional<JoinError> error;
};

class Rooms : public testing::Test {
protected:
    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    bool Until(const std::function<bool()>& condition) {
        for (const auto deadline = Steady::now() + 20s; Steady::now() < deadline; std::this_thread::sleep_for(1ms)) {
            for (Player& player : players) player.client.Poll();
            if (condition()) return true;
        }
        return false;
    }

    Player& Connect(const std::string& userId, const std::string& version = "1") {
        Player& player = players.emplace_back();
        player.client.Connect({Address(), "app", version, userId, userId, service->IssueTicket(userId)});
        EXPECT_TRUE(Until([&] { return player.client.IsConnected(); }));
        return player;
    }

    Player& Answered(Player& player) {
        EXPECT_TRUE(Until([&] { return player.client.State() != ClientState::Joining; }));
        return player;
    }

    Player& Host(const std::string& name, int32_t channel = 1, RoomOptions options = {}) {
        Player& player = Connect(name);
        options.lobby = "lobby";
        options.maxPlayers = 3;
        options.lobbyProperties = {"C0"};
        player.client.CreateRoom(name, options, {{"C0", channel}});
        return Answered(player);
    }

    Player& Guest(const std::string& userId, const std::string& room) {
        Player& player = Connect(userId);
        player.client.JoinRoom(room);
        return Answered(player);
    }

    std::string RandomRoom(const std::string& filter, const std::string& version = "1") {
        Player& player = Connect("seeker", version);
        player.client.JoinRandomRoom("lobby", filter, 3);
        return Answered(player).client.InRoom() ? player.client.Room()->name : "";
    }

    /// Waits until `receiver` has everything that `sender` has sent.
    void Flush(Player& sender, Player& receiver) {
        const int32_t mark = ++flushes;
        sender.client.SetRoomProperty("flush", mark);
        EXPECT_TRUE(Until([&] {
            const auto* seen = FindProperty<int32_t>(receiver.client.Room()->properties, "flush");
            return seen && *seen == mark;
        }));
    }

    std::optional<backend::RoomService> service{std::in_place, "127.0.0.1", 0};
    uint16_t port = service->Port();
    std::list<Player> players;
    int32_t flushes = 0;
};

TEST_F(Rooms, RandomJoinTakesTheFullestVisibleRoomThatPassesTheFilter) {
    RoomOptions hidden;
    hidden.isVisible = false;
    Host("hidden", 1, hidden);
    Host("a-high", 4);
    EXPECT_EQ(RandomRoom("C0 <= 3"), "");

    Host("b-lonely", 3);
    Host("c-fuller", 2);
    Guest("guest", "c-fuller");
    EXPECT_EQ(RandomRoom("C0 <= 3", "2"), "") << "another game version";
    EXPECT_EQ(RandomRoom("C0 <= 3"), "c-fuller");
    EXPECT_EQ(RandomRoom("C0 <= 3"), "b-lonely");

    EXPECT_TRUE(Guest("friend", "hidden").client.InRoom());
    EXPECT_EQ(Guest("late", "c-fuller").error, JoinError::RoomFull);
    EXPECT_EQ(Guest("lost", "nowhere").error, JoinError::RoomDoesNotExist);
    EXPECT_EQ(Host("hidden").error, JoinError::RoomAlreadyExists);
}

TEST_F(Rooms, EachTargetReachesItsMembersInOneOrderAndNoOtherRoom) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    Player& outsider = Host("elsewhere");

    bob.Send(MessageTarget::AllViaService, "via");
    bob.Send(MessageTarget::All, "all");
    bob.Send(MessageTarget::Others, "others");
    bob.Send(MessageTarget::Master, "master");
    ann.Send(MessageTarget::Master, "own");
    EXPECT_THAT(bob.events, ElementsAre("all from 2"));
    EXPECT_THAT(ann.events, ElementsAre("own from 1"));

    Flush(bob, ann);
    Flush(ann, bob);
    EXPECT_THAT(ann.events, ElementsAre("own from 1", "via from 2", "all from 2", "others from 2", "master from 2"));
    EXPECT_THAT(bob.events, ElementsAre("all from 2", "via from 2"));
    EXPECT_THAT(outsider.events, IsEmpty());
}

TEST_F(Rooms, CrossingWritesEndEqualEverywhereAndTouchOnlyTheirKeys) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    ann.client.SetRoomProperty("score", 500);
    ann.client.SetRoomProperty("shared", 1);
    bob.client.SetRoomProperty("shared", 2);
    bob.client.SetRoomProperty("C0", {});
    EXPECT_EQ(*FindProperty<int32_t>(bob.client.Room()->properties, "shared"), 2);
    Flush(ann, bob);
    Flush(bob, ann);

    const NetProperties& original = Guest("cat", "ann").client.Room()->properties;
    EXPECT_EQ(*FindProperty<int32_t>(original, "score"), 500);
    EXPECT_FALSE(original.contains("C0"));
    EXPECT_TRUE(ann.client.Room()->properties == original);
    EXPECT_TRUE(bob.client.Room()->properties == original);
}

TEST_F(Rooms, AJoinerGetsTheObjectsAndTheSceneAndHearsNothingWhileItLoads) {
    Player& ann = Host("ann");
    const int32_t viewId = ann.client.Instantiate("Seat");
    ann.client.Destroy(ann.client.Instantiate("Gone"));
    ann.client.SetObjectState(viewId, {5});
    ann.client.LoadScene("Main");
    ann.client.ResumeDelivery();

    Player& bob = Guest("bob", "ann");
    ann.Send(MessageTarget::AllViaService, "start");
    ASSERT_TRUE(Until([&] { return ann.Saw("start from 1"); }));
    std::this_thread::sleep_for(20ms);
    bob.client.Poll();
    EXPECT_THAT(bob.events, ElementsAre("created Seat", "load Main"));
    EXPECT_TRUE(bob.client.Room()->FindObject(viewId)->state == NetValues{5});

    bob.client.ResumeDelivery();
    EXPECT_TRUE(Until([&] { return bob.Saw("start from 1"); }));
}

TEST_F(Rooms, ALeavingMastersLastWordsArriveAndTheNextPlayerTakesOver) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    ann.Send(MessageTarget::Others, "bye");
    ann.client.Disconnect();
    ASSERT_TRUE(Until([&] { return bob.Saw("ann left"); }));
    EXPECT_THAT(ann.events, ElementsAre("left", "disconnected"));
    EXPECT_THAT(bob.events, ElementsAre("bye from 1", "bob is master", "ann left"));

    bob.client.LeaveRoom();
    ASSERT_TRUE(Until([&] { return bob.Saw("left"); }));
    EXPECT_EQ(Guest("ann", "ann").error, JoinError::RoomDoesNotExist);
}

TEST_F(Rooms, AKeptPlaceGoesBackToItsPlayer) {
    RoomOptions patient;
    patient.playerTtlMs = 60'000;
    Player& ann = Host("ann", 1, patient);
    Player& bob = Guest("bob", "ann");
    Guest("cat", "ann");
    bob.client.Disconnect();
    ASSERT_TRUE(
        Until([&] { return ann.client.Room()->FindPlayer(2) && ann.client.Room()->FindPlayer(2)->isInactive; }));
    EXPECT_EQ(Guest("dan", "ann").error, JoinError::RoomFull);

    bob.client.ReconnectAndRejoin(service->IssueTicket("bob"));
    ASSERT_TRUE(Until([&] { return bob.client.InRoom(); }));
    EXPECT_EQ(bob.client.LocalActor(), 2);
}

TEST_F(Rooms, AVanishedPeerIsDroppedButAStalledGameIsNot) {
    Player& ann = Host("ann");
    RoomLink stalled(Address());
    stalled.Send(EncodePacket(packet::Hello{"app", "1", "stalled", "", service->IssueTicket("stalled")}));
    stalled.Send(EncodePacket(packet::JoinRoom{"ann"}));

    const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), port};
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
    ENetEvent event{};
    ASSERT_EQ(enet_host_service(host, &event, 10'000), 1);
    for (const Packet& request : {Packet(packet::Hello{"app", "1", "ghost", "", service->IssueTicket("ghost")}),
                                  Packet(packet::JoinRoom{"ann"})}) {
        const std::string bytes = EncodePacket(request);
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    enet_host_flush(host);
    enet_host_destroy(host);

    EXPECT_TRUE(Until([&] { return ann.Saw("ghost left"); }));
    EXPECT_EQ(ann.client.Room()->PlayerCount(), 2);
}

TEST_F(Rooms, AForgerIsStampedIgnoredOrDropped) {
    Player& ann = Host("ann");
    const int32_t annsObject = ann.client.Instantiate("Seat");
    RoomLink forger(Address());
    for (const Packet& request : std::vector<Packet>{
             packet::Hello{"app", "1", "forger", "", service->IssueTicket("forger")}, packet::JoinRoom{"ann"},
             packet::Message{MessageTarget::All, {1, "forged", {}, 1}}, packet::LoadScene{"Trap"},
             packet::Destroy{annsObject}, packet::CloseConnection{1}, packet::PlayerLeft{1, false, 2}}) {
        forger.Send(EncodePacket(request));
    }
    ASSERT_TRUE(Until([&] { return ann.Saw("forger left"); }));
    EXPECT_THAT(ann.events, ElementsAre("created Seat", "forged from 2", "forger left"));
    EXPECT_TRUE(ann.client.Room()->FindObject(annsObject));

    for (const std::string& first : {std::string("nonsense"), EncodePacket(packet::JoinRoom{"ann"})}) {
        RoomLink stranger(Address());
        stranger.Send(first);
        EXPECT_TRUE(Until([&] { return stranger.Receive().end == DisconnectCause::ClosedByService; }));
    }
    EXPECT_TRUE(Guest("bob", "ann").client.InRoom());

    // The service reads no packet above the limit, so the sender waits for an answer until it gives up.
    RoomLink boaster(Address());
    for (const Packet& request : std::vector<Packet>{
             packet::Hello{"app", "1", "boaster", "", service->IssueTicket("boaster")}, packet::JoinRoom{"ann"},
             packet::Message{MessageTarget::All, {1, std::string(MAX_PACKET_BYTES, 'x'), {}, 1}}}) {
        boaster.Send(EncodePacket(request));
    }
    EXPECT_TRUE(Until([&] { return boaster.Receive().end.has_value(); }));
    EXPECT_THAT(ann.events, ElementsAre("created Seat", "forged from 2", "forger left"));
    EXPECT_TRUE(ann.client.InRoom());
}

TEST_F(Rooms, TheSharedClockIgnoresWhereTheLocalOneStartsAndFollowsItsPace) {
    Player& ann = players.emplace_back();
    ann.localTime = 5000;
    ann.client.Connect({Address(), "app", "1", "ann", "ann", service->IssueTicket("ann")});
    ASSERT_TRUE(Until([&] { return ann.client.IsConnected(); }));
    const double atConnect = ann.client.Time();
    EXPECT_LT(atConnect, 60);
    ann.localTime += 15;
    EXPECT_NEAR(ann.client.Time(), atConnect + 15, 1e-6);
}

TEST_F(Rooms, ALostOrMissingServiceIsReported) {
    Player& ann = Host("ann");
    service.reset();
    ASSERT_TRUE(Until([&] { return ann.Saw("disconnected"); }));
    EXPECT_THAT(ann.events, ElementsAre("lost ClosedByService", "left", "disconnected"));

    ann.events.clear();
    ann.client.Connect({"no port", "app", "1", "ann", "ann"});
    ASSERT_TRUE(Until([&] { return ann.Saw("disconnected"); }));
    EXPECT_THAT(ann.events, ElementsAre("failed BadAddress", "disconnected"));
}

TEST(OfflineRoom, BehavesLikeARoomOfOne) {
    Player solo;
    solo.client.SetOfflineMode(true);
    solo.client.JoinRandomRoom();
    solo.client.Poll();
    ASSERT_TRUE(solo.client.IsMasterClient());

    solo.Send(MessageTarget::AllViaService, "via");
    solo.Send(MessageTarget::Others, "others");
    solo.Send(MessageTarget::Master, "master");
    EXPECT_THAT(solo.events, ElementsAre("master from 1"));
    EXPECT_FALSE(solo.client.IsBusy());
    solo.client.Poll();
    solo.client.Disconnect();
    solo.client.Poll();
    EXPECT_THAT(solo.events, ElementsAre("master from 1", "via from 1", "left", "disconnected"));
    EXPECT_FALSE(solo.client.IsOffline());
}

}  // namespace
}  // namespace glintrove
