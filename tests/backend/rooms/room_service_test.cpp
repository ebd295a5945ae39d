/*
 * Runs real clients against a room service on the loopback address and checks what each one hears,
 * sees and is refused. The fixture owns the service and the clients; a test connects clients
 * through its helpers, acts, then waits on a condition while the clients are polled, since a
 * client takes in arrivals when it is polled. Peers that must send what a proper client would not
 * speak the wire format directly. Absence is checked behind a marker: a later write that has
 * arrived shows that what was sent before it has been dealt with. Two tests need no service: one
 * drives the hub with times of its own, the other a client in offline mode.
 */
#include "backend/rooms/room_service.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <iostream>
#include <list>

#include "backend/rooms/room_bytes.h"
#include "backend/rooms/room_hub.h"
#include "match/net/room_keys.h"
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
    // Callbacks become short texts in the order they came, so a test can compare the whole history
    // with one list, and an event nobody expected fails it too.
    void OnDisconnectedFromNet() override { Note("disconnected"); }
    void OnFailedToConnectToNet(DisconnectCause cause) override { Note("failed {}", ToText(cause)); }
    void OnConnectionFail(DisconnectCause cause) override { Note("lost {}", ToText(cause)); }
    void OnLeftRoom() override { Note("left"); }
    // Refusals go to `error` and not to `events`, so a failed join leaves the history untouched.
    void OnNetCreateRoomFailed(JoinError reason) override { error = reason; }
    void OnNetJoinRoomFailed(JoinError reason) override { error = reason; }
    void OnNetRandomJoinFailed(JoinError reason) override { error = reason; }
    void OnNetPlayerDisconnected(const RoomPlayer& player) override { Note("{} left", player.userId); }
    void OnMasterClientSwitched(const RoomPlayer& master) override { Note("{} is master", master.userId); }
    void OnMessage(const NetMessage& message) override {
        Note("{} from {}", message.name, message.sender);
        // The text holds name and sender alone; the full message is kept for tests that look at
        // its arguments.
        messages.push_back(message);
    }
    void OnObjectCreated(const NetObject& object) override { Note("created {}", object.templateName); }
    void OnLoadScene(const std::string& scene) override { Note("load {}", scene); }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        events.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    bool Saw(const std::string& event) const { return std::count(events.begin(), events.end(), event) > 0; }
    // The literal is the same whoever sends, yet receivers note the sender's actor number: bob,
    // who is actor 2, is heard as "all from 2".
    void Send(MessageTarget target, const std::string& name) { client.Send(target, {1, name, {}, 0}); }

    double localTime = 0;
    // The client gets a reference to this object and a clock that reads `localTime`, so a Player
    // must stay at one address for life, and time on its local clock moves just when a test
    // changes it.
    RoomClient client{*this, [this] { return localTime; }};
    std::vector<std::string> events;
    std::vector<NetMessage> messages;
    // The latest refusal of a create, a join or a random join. A later success does not clear it.
    std::optional<JoinError> error;
};

/// A hostile peer: it speaks the wire itself and sends whatever it likes.
struct WireClient {
    // Connects at once but says nothing: Hello and the join are up to the test. `Until` does not
    // poll this client, so its condition has to call `Closed`.
    explicit WireClient(const std::string& address) : link(address) {}

    void Send(const Packet& packet) { link.Send(EncodePacket(packet)); }

    /// Takes in what has arrived; true once the service has closed the connection.
    bool Closed() {
        RoomLink::Arrivals arrivals = link.Receive();
        for (const std::string& bytes : arrivals.packets) {
            // Bytes that do not decode are skipped. The rest is searched for two answers: the
            // welcome, and the actor number given on joining, which stays 0 until then.
            if (auto packet = DecodePacket(bytes)) {
                if (const auto* joined = std::get_if<packet::Joined>(&*packet)) actor = joined->actor;
                isWelcomed |= std::holds_alternative<packet::Welcome>(*packet);
            }
        }
        // Kept across calls, so the answer stays true once the end has been seen. An end for
        // another cause, or none yet, compares unequal and gives false.
        if (arrivals.end) end = arrivals.end;
        return end == DisconnectCause::ClosedByService;
    }

    RoomLink link;
    bool isWelcomed = false;
    int32_t actor = 0;
    std::optional<DisconnectCause> end;
};

/// A seat statement as the game sends it to its master.
NetMessage SeatStatement(const std::string& name, const std::string& userId, const std::string& characterId,
                         const std::vector<std::string>& powerUps) {
    // Position carries the meaning here: the service reads the character and the power-ups out of
    // this list, and a test reads the name back from argument 0.
    return {1, "SendSelfToMasterClient", {name, userId, characterId, 0, std::vector<int32_t>{}, powerUps, 1}, 0};
}

// Starts a fresh service for each test, so room names, user names and actor numbers never carry
// over from one test to another.
class Rooms : public testing::Test {
protected:
    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    // Polls all players, then tries the condition, about once a millisecond for up to 20 seconds.
    // Callbacks run inside these polls, on the test's own thread, so conditions may read the
    // players freely. False means that time ran out.
    bool Until(const std::function<bool()>& condition) {
        for (const auto deadline = Steady::now() + 20s; Steady::now() < deadline; std::this_thread::sleep_for(1ms)) {
            for (Player& player : players) player.client.Poll();
            if (condition()) return true;
        }
        return false;
    }

    // Uses the user id as the nickname too and takes the ticket straight from the service. The
    // reference stays good while further players are added, as they live in a list.
    Player& Connect(const std::string& userId, const std::string& version = "1") {
        Player& player = players.emplace_back();
        player.client.Connect({Address(), "app", version, userId, userId, service->IssueTicket(userId)});
        EXPECT_TRUE(Until([&] { return player.client.IsConnected(); }));
        return player;
    }

    // Waits for the end of the attempt, not for its success: the caller looks at `InRoom` or
    // `error` to learn which it was.
    Player& Answered(Player& player) {
        EXPECT_TRUE(Until([&] { return player.client.State() != ClientState::Joining; }));
        return player;
    }

    // The room bears its host's name, seats three and shows `channel` to the lobby as C0. The
    // caller's other options are kept, but lobby, size and lobby properties are overwritten.
    // Creation may be refused, and that is not checked here.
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

    // The seeker stays in the room it finds and takes up a seat there, so a second call with the
    // same filter can give another room. An empty string means that no room matched.
    std::string RandomRoom(const std::string& filter, const std::string& version = "1") {
        Player& player = Connect("seeker", version);
        player.client.JoinRandomRoom("lobby", filter, 3);
        return Answered(player).client.InRoom() ? player.client.Room()->name : "";
    }

    /// Waits until `receiver` has everything that `sender` has sent.
    void Flush(Player& sender, Player& receiver) {
        // A new number each time, so the mark of an earlier flush cannot pass for this one. The
        // receiver's copy is the one watched, because a sender sees its own write at once. Both
        // must be in the same room.
        const int32_t mark = ++flushes;
        sender.client.SetRoomProperty("flush", mark);
        EXPECT_TRUE(Until([&] {
            const auto* seen = FindProperty<int32_t>(receiver.client.Room()->properties, "flush");
            return seen && *seen == mark;
        }));
    }

    // Port 0 lets the system choose a free port, which the next member reads back; the service
    // must therefore be declared first. It is optional so that a test can take it down midway.
    std::optional<backend::RoomService> service{std::in_place, "127.0.0.1", 0};
    uint16_t port = service->Port();
    // A list, since its elements never move: each client refers to the Player around it. Declared
    // after the service, so the clients are destroyed first.
    std::list<Player> players;
    int32_t flushes = 0;
};

TEST_F(Rooms, RandomJoinTakesTheFullestVisibleRoomThatPassesTheFilter) {
    RoomOptions hidden;
    hidden.isVisible = false;
    Host("hidden", 1, hidden);
    Host("a-high", 4);
    // Neither room qualifies: "hidden" would pass with C0 = 1 but is not visible, and "a-high" has
    // C0 = 4.
    EXPECT_EQ(RandomRoom("C0 <= 3"), "");

    Host("b-lonely", 3);
    Host("c-fuller", 2);
    Guest("guest", "c-fuller");
    // The version is the sole difference from the next search, which does find a room.
    EXPECT_EQ(RandomRoom("C0 <= 3", "2"), "") << "another game version";
    // "c-fuller" holds two players against one in "b-lonely". This seeker becomes its third and
    // fills it, which is why the same search then gives "b-lonely".
    EXPECT_EQ(RandomRoom("C0 <= 3"), "c-fuller");
    EXPECT_EQ(RandomRoom("C0 <= 3"), "b-lonely");

    // Being invisible keeps a room out of random joins; joining it by name still works.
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
    // Nothing has been polled since the sends, so these are the local deliveries: `All` runs at
    // once for its sender, and so does `Master` when the sender is the master. "via" has to come
    // back from the service first.
    EXPECT_THAT(bob.events, ElementsAre("all from 2"));
    EXPECT_THAT(ann.events, ElementsAre("own from 1"));

    // One flush each way: ann must have all that bob sent, and bob must have had his own "via"
    // returned.
    Flush(bob, ann);
    Flush(ann, bob);
    EXPECT_THAT(ann.events, ElementsAre("own from 1", "via from 2", "all from 2", "others from 2", "master from 2"));
    // "via" was sent first but is heard second by bob, as it made the round trip while "all" ran
    // locally. Ann, who gets both over the wire, hears them in sending order.
    EXPECT_THAT(bob.events, ElementsAre("all from 2", "via from 2"));
    EXPECT_THAT(outsider.events, IsEmpty());
}

TEST_F(Rooms, CrossingWritesEndEqualEverywhereAndTouchOnlyTheirKeys) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    // Nobody is polled between these writes, so ann and bob both write "shared" without knowing of
    // the other's value.
    ann.client.SetRoomProperty("score", 500);
    ann.client.SetRoomProperty("shared", 1);
    bob.client.SetRoomProperty("shared", 2);
    // Writing an empty value removes the key, or leaves it absent if it was never there.
    bob.client.SetRoomProperty("gone", {});
    // A client's own write shows in its copy before the service has answered.
    EXPECT_EQ(*FindProperty<int32_t>(bob.client.Room()->properties, "shared"), 2);
    Flush(ann, bob);
    Flush(bob, ann);

    // Cat joins after the writes and gets the room's state from the service, so her copy is the
    // yardstick. Which of 1 and 2 won is left open; what counts is that all copies agree.
    const NetProperties& original = Guest("cat", "ann").client.Room()->properties;
    EXPECT_EQ(*FindProperty<int32_t>(original, "score"), 500);
    EXPECT_FALSE(original.contains("gone"));
    EXPECT_TRUE(ann.client.Room()->properties == original);
    EXPECT_TRUE(bob.client.Room()->properties == original);
}

TEST_F(Rooms, AJoinerGetsTheObjectsAndTheSceneAndHearsNothingWhileItLoads) {
    Player& ann = Host("ann");
    // The view id is usable straight away, without waiting for the service.
    const int32_t viewId = ann.client.Instantiate("Seat");
    // Created and destroyed before bob joins, so he must not hear of it at all.
    ann.client.Destroy(ann.client.Instantiate("Gone"));
    ann.client.SetObjectState(viewId, {5});
    ann.client.LoadScene("Main");
    // Loading a scene holds delivery back. Ann resumes here so that her own "start" can reach her
    // below.
    ann.client.ResumeDelivery();

    Player& bob = Guest("bob", "ann");
    ann.Send(MessageTarget::AllViaService, "start");
    // Once ann has her copy back, the service has passed the message on. The pause then gives
    // bob's copy time to arrive, so that its absence from his events shows it is being held and
    // not merely late.
    ASSERT_TRUE(Until([&] { return ann.Saw("start from 1"); }));
    std::this_thread::sleep_for(20ms);
    bob.client.Poll();
    EXPECT_THAT(bob.events, ElementsAre("created Seat", "load Main"));
    // The joiner gets the object in its present state, 5, and not as it was first created.
    EXPECT_TRUE(bob.client.Room()->FindObject(viewId)->state == NetValues{5});

    bob.client.ResumeDelivery();
    EXPECT_TRUE(Until([&] { return bob.Saw("start from 1"); }));
}

TEST_F(Rooms, ALeavingMastersLastWordsArriveAndTheNextPlayerTakesOver) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    ann.Send(MessageTarget::Others, "bye");
    // Follows the send with no poll between, so "bye" must still go out before the connection
    // ends.
    ann.client.Disconnect();
    ASSERT_TRUE(Until([&] { return bob.Saw("ann left"); }));
    EXPECT_THAT(ann.events, ElementsAre("left", "disconnected"));
    // The order is part of the contract: the last message, then the new master, then the
    // departure. A listener told that ann left can already rely on the new master.
    EXPECT_THAT(bob.events, ElementsAre("bye from 1", "bob is master", "ann left"));

    bob.client.LeaveRoom();
    ASSERT_TRUE(Until([&] { return bob.Saw("left"); }));
    // No place is kept in this room, so it ends with its last member and even its creator cannot
    // return by name.
    EXPECT_EQ(Guest("ann", "ann").error, JoinError::RoomDoesNotExist);
}

TEST_F(Rooms, AKeptPlaceGoesBackToItsPlayer) {
    RoomOptions patient;
    // Keeps the place of a player who drops out for a minute, far longer than the test takes.
    patient.playerTtlMs = 60'000;
    Player& ann = Host("ann", 1, patient);
    Player& bob = Guest("bob", "ann");
    Guest("cat", "ann");
    bob.client.Disconnect();
    ASSERT_TRUE(
        Until([&] { return ann.client.Room()->FindPlayer(2) && ann.client.Room()->FindPlayer(2)->isInactive; }));
    // Ann, cat and the inactive bob fill the three seats: a kept place counts as taken.
    EXPECT_EQ(Guest("dan", "ann").error, JoinError::RoomFull);

    // A new ticket is needed, as the one from the first connection is spent.
    bob.client.ReconnectAndRejoin(service->IssueTicket("bob"));
    ASSERT_TRUE(Until([&] { return bob.client.InRoom(); }));
    // Bob is actor 2 again. Joining as a newcomer would have given him a new number.
    EXPECT_EQ(bob.client.LocalActor(), 2);
}

TEST_F(Rooms, AVanishedPeerIsDroppedButAStalledGameIsNot) {
    Player& ann = Host("ann");
    // This link is never read, as when a game hangs, yet its peer must stay in the room.
    RoomLink stalled(Address());
    stalled.Send(EncodePacket(packet::Hello{"app", "1", "stalled", "", service->IssueTicket("stalled")}));
    stalled.Send(EncodePacket(packet::JoinRoom{"ann"}));

    // ENet wants the host in network byte order but the port in the machine's own order. The value
    // is 127.0.0.1.
    const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), port};
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
    ENetEvent event{};
    ASSERT_EQ(enet_host_service(host, &event, 10'000), 1);
    for (const Packet& request : {Packet(packet::Hello{"app", "1", "ghost", "", service->IssueTicket("ghost")}),
                                  Packet(packet::JoinRoom{"ann"})}) {
        const std::string bytes = EncodePacket(request);
        // Sending only queues the packet. The flush below puts it on the wire, and must come
        // before the host is destroyed.
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    enet_host_flush(host);
    // Destroying the host sends no goodbye, so the service has to notice the silence by itself.
    enet_host_destroy(host);

    EXPECT_TRUE(Until([&] { return ann.Saw("ghost left"); }));
    // Ann and the stalled peer remain; the ghost alone is gone.
    EXPECT_EQ(ann.client.Room()->PlayerCount(), 2);
}

TEST_F(Rooms, AForgerIsStampedIgnoredOrDropped) {
    Player& ann = Host("ann");
    const int32_t annsObject = ann.client.Instantiate("Seat");
    // A bare link sends its whole list without waiting for answers, so the service must cope with
    // each request in the order received.
    RoomLink forger(Address());
    for (const Packet& request : std::vector<Packet>{
             packet::Hello{"app", "1", "forger", "", service->IssueTicket("forger")}, packet::JoinRoom{"ann"},
             packet::Message{MessageTarget::All, {1, "forged", {}, 1}}, packet::LoadScene{"Trap"},
             packet::Destroy{annsObject}, packet::CloseConnection{1}, packet::PlayerLeft{1, false, 2}}) {
        forger.Send(EncodePacket(request));
    }
    ASSERT_TRUE(Until([&] { return ann.Saw("forger left"); }));
    // The message claims 1 but is heard from 2, the number the service gave the sender. "Trap" is
    // never loaded, ann's object survives, and she is still in the room when the forger has gone.
    EXPECT_THAT(ann.events, ElementsAre("created Seat", "forged from 2", "forger left"));
    EXPECT_TRUE(ann.client.Room()->FindObject(annsObject));

    // A connection must open with a Hello. Bytes that do not decode and a join sent too early both
    // end it.
    for (const std::string& first : {std::string("nonsense"), EncodePacket(packet::JoinRoom{"ann"})}) {
        RoomLink stranger(Address());
        stranger.Send(first);
        EXPECT_TRUE(Until([&] { return stranger.Receive().end == DisconnectCause::ClosedByService; }));
    }
    // The service and the room still work for an ordinary guest after all of this.
    EXPECT_TRUE(Guest("bob", "ann").client.InRoom());

    // The service reads no packet above the limit, so the sender waits for an answer until it gives up.
    RoomLink boaster(Address());
    for (const Packet& request : std::vector<Packet>{
             packet::Hello{"app", "1", "boaster", "", service->IssueTicket("boaster")}, packet::JoinRoom{"ann"},
             packet::Message{MessageTarget::All, {1, std::string(MAX_PACKET_BYTES, 'x'), {}, 1}}}) {
        boaster.Send(EncodePacket(request));
    }
    // Accepts any cause, because here it is the sender's side that gives up.
    EXPECT_TRUE(Until([&] { return boaster.Receive().end.has_value(); }));
    EXPECT_THAT(ann.events, ElementsAre("created Seat", "forged from 2", "forger left"));
    EXPECT_TRUE(ann.client.InRoom());
}

TEST_F(Rooms, TheSharedClockIgnoresWhereTheLocalOneStartsAndFollowsItsPace) {
    // Built by hand and not with `Connect`, since the local clock must be set before the
    // connection is made.
    Player& ann = players.emplace_back();
    ann.localTime = 5000;
    ann.client.Connect({Address(), "app", "1", "ann", "ann", service->IssueTicket("ann")});
    ASSERT_TRUE(Until([&] { return ann.client.IsConnected(); }));
    const double atConnect = ann.client.Time();
    // The service has just started, so shared time is small. A client that passed on its own clock
    // would report 5000 or more.
    EXPECT_LT(atConnect, 60);
    ann.localTime += 15;
    // No poll lies between the two readings: from 0.2, say, the shared time must go to 15.2 on the
    // local clock's advance alone.
    EXPECT_NEAR(ann.client.Time(), atConnect + 15, 1e-6);
}

TEST_F(Rooms, ALostOrMissingServiceIsReported) {
    Player& ann = Host("ann");
    // Destroys the service while ann is in a room, so she must be told of the loss, of leaving the
    // room and of the disconnection, in that order.
    service.reset();
    ASSERT_TRUE(Until([&] { return ann.Saw("disconnected"); }));
    EXPECT_THAT(ann.events, ElementsAre("lost ClosedByService", "left", "disconnected"));

    ann.events.clear();
    // The address has no port, so the attempt fails without a service to refuse it. No "left"
    // follows this time, as ann was in no room.
    ann.client.Connect({"no port", "app", "1", "ann", "ann"});
    ASSERT_TRUE(Until([&] { return ann.Saw("disconnected"); }));
    EXPECT_THAT(ann.events, ElementsAre("failed BadAddress", "disconnected"));
}

TEST_F(Rooms, OnlyTheMasterWritesTheScoresAndTheSeats) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    WireClient forger(Address());
    forger.Send(packet::Hello{"app", "1", "forger", "forger", service->IssueTicket("forger")});
    forger.Send(packet::JoinRoom{"ann"});
    // Two records that belong to the master and one that any member may write, in a single packet.
    // The first two must be dropped and the third kept, so the check goes by key and not by
    // packet.
    forger.Send(packet::SetRoomProperties{{{"ScoreList", std::vector<int32_t>{0, 0, 9999}},
                                           {"UserIDs", std::vector<std::string>{"forger", "bob"}},
                                           {"GameEnd", true}}});
    ann.client.SetRoomProperty("ScoreList", std::vector<int32_t>{120, 80});
    Flush(ann, bob);
    // GameEnd shows that the forger's packet has been handled. Whether it came before or after
    // ann's scores does not matter: the list must read 120, 80 either way.
    ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains("GameEnd"); }));

    for (const Player* member : {&ann, &bob}) {
        const NetProperties& seen = member->client.Room()->properties;
        EXPECT_THAT(*FindProperty<std::vector<int32_t>>(seen, "ScoreList"), ElementsAre(120, 80));
        EXPECT_FALSE(seen.contains("UserIDs"));
    }
    // Writing a master's record costs a member the write, not the connection.
    EXPECT_FALSE(forger.Closed());
}

TEST_F(Rooms, EveryRecordOfTheMastersIsDroppedFromOthersAndWhatEachSeatKeepsIsTaken) {
    using namespace RoomKeys;
    const std::string seat = "1";
    // Turns any number of typed keys into a list of their names.
    const auto names = [](auto... key) { return std::vector<std::string>{std::string(key.name)...}; };
    std::vector<std::string> mastersOnly =
        names(OPEN, CHANNEL, AI_COUNT, GAME_ID, PLAYER_INDEX_DICT, USER_IDS, USER_NAMES, USER_CHARACTER_IDS,
              USER_POWERUPS, AI_USE_POWERUP_PERCENTAGE, AI_LEVEL, AI_SELECTED_POWERUP_IDS, SCORE_LIST, MAX_TIME,
              GAME_START_TIME, TIMER_STARTED, TURN_START_TIME, TIMER_COUNTING, CHANGING_PHOTO,
              REMAINING_HUNTING_PHOTOS_NAMES, HUNTED_PIECES_DICT, ABSORB_SCORE_CASTERS, GAME_EVENT_INFO_JSONS);
    // Those that take a suffix are followed by a power-up or a seat.
    mastersOnly.push_back(std::string(AI_USE_POWERUP_COUNT.name) + "PupA001");
    mastersOnly.push_back(std::string(PLAYER_ACTIVATING_POWERUPS.name) + seat);
    mastersOnly.insert(mastersOnly.end(), PHOTO_SELECTION.begin(), PHOTO_SELECTION.end());
    std::vector<std::string> eachSeatsOwn =
        names(CORRECT_COUNT_LIST, WRONG_COUNT_LIST, QUICK_COUNT_LIST, COMBO_COUNT_LIST, MAX_COMBO_COUNT_LIST,
              LAST_SOLVE_TIME_LIST, SOLVE_TIME_LIST, GAME_END);
    eachSeatsOwn.push_back(std::string(REMAINING_POWERUP_COUNT.name) + seat);
    std::vector<std::pair<std::string, bool>> keys;
    for (const std::string& key : mastersOnly) keys.emplace_back(key, true);
    for (const std::string& key : eachSeatsOwn) keys.emplace_back(key, false);

    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    NetProperties forged;
    // All values are the integer 7, whatever type the game stores there, so one comparison serves
    // for every key.
    for (const auto& [key, isMasters] : keys) forged.emplace(key, 7);
    WireClient forger(Address());
    forger.Send(packet::Hello{"app", "1", "forger", "forger", service->IssueTicket("forger")});
    forger.Send(packet::JoinRoom{"ann"});
    forger.Send(packet::SetRoomProperties{forged});
    // GameEnd is one of the keys that get through, and all keys travel in one packet, so its
    // arrival settles the fate of the others.
    ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains(std::string(GAME_END.name)); }));
    // Ann has seen the forged packet by now, so her mark follows it to bob, whose copy is the one
    // examined.
    Flush(ann, bob);

    const NetProperties& seen = bob.client.Room()->properties;
    for (const auto& [key, isMasters] : keys) {
        const auto* value = FindProperty<int32_t>(seen, key);
        // A record of the master's must be missing, giving false against false; any other must be
        // there with the value 7.
        EXPECT_EQ(value && *value == 7, !isMasters) << key;
    }
    EXPECT_FALSE(forger.Closed());
}

TEST_F(Rooms, WhatMembersWhoLeftHeldLeavesTheMasterItsShareForAWholeMatch) {
    Player& ann = Host("ann");
    // Each hoarder stores this twice as room properties and 12,000 characters of it as object
    // state: about 56,000 characters, or 168,000 for the three.
    const std::string bulk(22'000, 'x');
    for (int hoarder = 1; hoarder <= 3; ++hoarder) {
        const std::string user = fmt::format("hoarder{}", hoarder);
        WireClient peer(Address());
        peer.Send(packet::Hello{"app", "1", user, user, service->IssueTicket(user)});
        peer.Send(packet::JoinRoom{"ann"});
        // `Closed` must be called first: it is what reads the arrivals and sets `actor`.
        ASSERT_TRUE(Until([&] { return peer.Closed() || peer.actor != 0; }));
        // Within the member's share, and while it stays, within the room's.
        const std::string done = user + "-done";
        peer.Send(packet::SetRoomProperties{{{user + "-a", bulk}, {user + "-b", bulk}}});
        // The view id lies in the range of the peer's own actor number, and the peer names itself
        // as owner.
        peer.Send(packet::Instantiate{{peer.actor * VIEWS_PER_ACTOR + 1, peer.actor, user, {bulk.substr(10'000)}}});
        // Sent last, so once ann sees it the bulky writes before it have been handled.
        peer.Send(packet::SetRoomProperties{{{done, 1}}});
        ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains(done); })) << user;
        peer.Send(packet::LeaveRoom{});
        // The room seats three, so each hoarder must be gone before the next arrives, and a seat
        // must be free for "late".
        ASSERT_TRUE(Until([&] { return ann.Saw(user + " left"); }));
    }

    // The master's records through a match, each turn's as the game writes them: the event log grows throughout.
    constexpr int TURNS = 120;
    std::vector<std::string> log;
    for (int turn = 0; turn < TURNS; ++turn) {
        // Doubled braces are fmt's escape for single ones. An entry is 420 to 422 characters long,
        // so the full log comes to 50,530.
        log.push_back(fmt::format(R"({{"turn":{},"note":"{}"}})", turn, std::string(400, 'e')));
        // The whole log is written again each turn, replacing the last one. What counts against
        // the master must therefore be the present value and not the sum of the writes.
        ann.client.SetRoomProperty("GameEventInfoJSONs", log);
        ann.client.SetRoomProperty("ScoreList", std::vector<int32_t>{turn * 100, turn * 90});
        ann.client.SetRoomProperty("TurnStartTime", turn * 30.0);
    }
    Player& late = Guest("late", "ann");
    ASSERT_TRUE(late.client.InRoom());
    Flush(ann, late);
    const auto* kept = FindProperty<std::vector<std::string>>(late.client.Room()->properties, "GameEventInfoJSONs");
    std::cout << fmt::format(
        "After three members filled the room and left, a joiner finds {} of the master's {} "
        "events, and {} objects\n",
        kept ? kept->size() : 0, TURNS, late.client.Room()->objects.size());
    EXPECT_FALSE(ann.Saw("lost ClosedByService"));
    // Checked after the report is printed, so the numbers are there even when the log did not get
    // through.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), TURNS);
    // What a joiner is given must match what the master has, including whatever the hoarders left
    // behind.
    EXPECT_TRUE(late.client.Room()->properties == ann.client.Room()->properties);
    EXPECT_EQ(late.client.Room()->objects.size(), ann.client.Room()->objects.size());
}

TEST_F(Rooms, ANameStoredWithIgnorableCharactersStillSeatsItsPlayerShownWithoutThem) {
    // Stored before such names were refused: one that shows more, and one that shows nothing. Joiners and selectors
    // where they do their work are kept.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Bo\u200Bb\u00AD\U000E0041", "Bob"},
        {"\u3164\u2028\uFEFF", ""},
        {"Ann\u2764\uFE0F\uFE0F", "Ann\u2764\uFE0F"},
        {"\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"}};
    // The third name keeps one U+FE0F and loses the repeat; the fourth must come through
    // unchanged, its U+200C included. The second ends up empty and its player is seated all the
    // same.
    for (const auto& [stored, shown] : names) {
        // A room of its own for each, as a room seats three.
        const std::string host = fmt::format("host{}", players.size());
        Player& master = Host(host);
        // The growing player count keeps names apart: host0 with legacy1, then host2 with legacy3.
        const std::string userId = fmt::format("legacy{}", players.size());
        // `Connect` would use the user id as the nickname, and here the two must differ.
        Player& guest = players.emplace_back();
        guest.client.Connect({Address(), "app", "1", userId, stored, service->IssueTicket(userId)});
        ASSERT_TRUE(Until([&] { return guest.client.IsConnected(); })) << shown;
        guest.client.JoinRoom(host);
        ASSERT_TRUE(Answered(guest).client.InRoom()) << shown;
        guest.client.Send(MessageTarget::Master, SeatStatement(stored, userId, "tock", {"PupA003"}));
        ASSERT_TRUE(Until(
            [&] { return master.Saw(fmt::format("SendSelfToMasterClient from {}", guest.client.LocalActor())); }));

        EXPECT_EQ(master.client.Room()->FindPlayer(guest.client.LocalActor())->nickName, shown);
        // The name inside the statement is cleaned on its way to the master as well, so it agrees
        // with the nickname in the player list.
        EXPECT_EQ(std::get<std::string>(master.messages.back().arguments.at(0)), shown);
        // Looked up by user id and by the master's user id, so an altered or empty name does not
        // get in the way.
        const auto choice = service->StatedChoice(userId, host);
        ASSERT_TRUE(choice) << shown;
        EXPECT_EQ(choice->characterId, "tock");
    }
}

TEST_F(Rooms, APeerProvesItsUserWithATicketThatServesOnceAndAKeptPlaceWaitsForItsOwner) {
    RoomOptions patient;
    patient.playerTtlMs = 60'000;
    Player& ann = Host("ann", 1, patient);
    Player& bob = Guest("bob", "ann");
    Guest("cat", "ann");
    bob.client.Disconnect();
    ASSERT_TRUE(Until([&] { return ann.client.Room()->FindPlayer(2)->isInactive; }));

    // An impostor tries for bob's kept place: without a ticket, with another's, with one spent, with a reversing name.
    const std::string spent = service->IssueTicket("bob");
    // Spends the ticket by a proper Hello. It never asks to join, so bob's place is untouched, and
    // waiting for the answer makes sure the ticket is used up before the list below tries it
    // again.
    WireClient spender(Address());
    spender.Send(packet::Hello{"app", "1", "bob", "bob", spent});
    ASSERT_TRUE(Until([&] { return spender.Closed() || spender.isWelcomed; }));
    const std::vector<packet::Hello> impostors = {
        {"app", "1", "bob", "bob", ""},
        {"app", "1", "bob", "bob", service->IssueTicket("mallory")},
        {"app", "1", "bob", "bob", spent},
        {"app", "1", "mallory", "\u202Ebob", service->IssueTicket("mallory")},
        {"app", "1", "mallory", "bo\u2067b", service->IssueTicket("mallory")},
    };
    // The last two hold a valid ticket of their own and are refused for the direction control in
    // the name. Such names are turned away, not cleaned.
    for (const packet::Hello& hello : impostors) {
        WireClient impostor(Address());
        impostor.Send(hello);
        // Sent without waiting for a welcome, so a refused Hello must also keep the join behind it
        // from being carried out.
        impostor.Send(packet::JoinRoom{"ann"});
        EXPECT_TRUE(Until([&] { return impostor.Closed(); })) << hello.nickName;
        EXPECT_EQ(impostor.actor, 0);
    }
    EXPECT_TRUE(ann.client.Room()->FindPlayer(2)->isInactive);

    bob.client.ReconnectAndRejoin(service->IssueTicket("bob"));
    ASSERT_TRUE(Until([&] { return bob.client.InRoom(); }));
    EXPECT_EQ(bob.client.LocalActor(), 2);
}

TEST(RoomTickets, LapseAndOnlyTheNewestFewOfAUserAreKept) {
    // Stands in for a connection and notes just whether it was welcomed and whether it was closed.
    struct Peer : backend::RoomPeer {
        void Send(const std::string& bytes) override {
            isWelcomed |= std::holds_alternative<packet::Welcome>(*DecodePacket(bytes));
        }
        void Close() override { isClosed = true; }
        bool isWelcomed = false;
        bool isClosed = false;
    };
    backend::RoomHub hub;
    // Each try is a new peer at a time the test picks, so lapsing is checked without waiting.
    const auto greets = [&](const std::string& ticket, double now) {
        Peer peer;
        hub.OnPacket(peer, EncodePacket(packet::Hello{"app", "1", "ann", "Ann", ticket}), now);
        return peer.isWelcomed && !peer.isClosed;
    };
    // The lifetime's end is exclusive: a ticket issued at 0 no longer serves at exactly
    // TICKET_LIFETIME.
    EXPECT_FALSE(greets(hub.IssueTicket("ann", 0), backend::RoomHub::TICKET_LIFETIME));
    std::vector<std::string> tickets;
    for (int i = 0; i < 5; ++i) tickets.push_back(hub.IssueTicket("ann", 1));
    // Of five tickets the oldest has been pushed out, while the second oldest still serves. Using
    // the newest first does not cancel the older ones.
    EXPECT_FALSE(greets(tickets[0], 2));
    EXPECT_TRUE(greets(tickets[4], 2));
    EXPECT_TRUE(greets(tickets[1], 2));
}

TEST_F(Rooms, TheServiceTellsWhatAMemberLastSaidOfItsSeatInItsMastersRoom) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    Host("cat");
    // Puts the answer in one text, such as "tock PupA003", or "nothing" when there is none.
    const auto stated = [&](const std::string& member, const std::string& master) {
        const auto choice = service->StatedChoice(member, master);
        return choice ? fmt::format("{} {}", choice->characterId, fmt::join(choice->powerUps, ",")) : "nothing";
    };
    EXPECT_EQ(stated("bob", "ann"), "nothing");
    bob.client.Send(MessageTarget::Master, SeatStatement("Bob", "bob", "sprig", {"PupA001", "PupA002"}));
    bob.client.Send(MessageTarget::Master, SeatStatement("Bob", "bob", "tock", {"PupA003"}));
    // Too short, and with a number where the user id belongs. It must neither replace nor erase
    // the good statement before it.
    bob.client.Send(MessageTarget::Master, {1, "SendSelfToMasterClient", {std::string("Bob"), 7}, 0});
    Flush(bob, ann);

    EXPECT_EQ(stated("bob", "ann"), "tock PupA003");
    // The statement holds for ann's room alone, and the pair is not symmetric: nothing is known of
    // ann in a room of bob's.
    EXPECT_EQ(stated("bob", "cat"), "nothing");
    EXPECT_EQ(stated("ann", "bob"), "nothing");
    // Spending under the wrong master changes nothing; under the right one it takes the choice
    // away.
    service->SpendChoice("bob", "cat");
    EXPECT_EQ(stated("bob", "ann"), "tock PupA003");
    service->SpendChoice("bob", "ann");
    EXPECT_EQ(stated("bob", "ann"), "nothing");

    bob.client.Send(MessageTarget::Master, SeatStatement("Bob", "bob", "sprig", {}));
    // Makes sure the service has the new statement before bob goes, so that his leaving is what
    // clears it.
    Flush(bob, ann);
    bob.client.LeaveRoom();
    ASSERT_TRUE(Until([&] { return ann.Saw("bob left"); }));
    EXPECT_EQ(stated("bob", "ann"), "nothing");
}

TEST_F(Rooms, SilentPeersGiveTheirPlacesUpToOneWhoSpeaks) {
    // As many connections as the service takes, which never say Hello but answer its pings.
    constexpr size_t SILENT = 1024;
    // One ENet host carries all the silent connections. They are requested before the thread below
    // starts, so the host is never used from two threads at once.
    ENetHost* host = enet_host_create(nullptr, SILENT, 1, 0, 0);
    const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), port};
    for (size_t i = 0; i < SILENT; ++i) enet_host_connect(host, &address, 1, 0);
    std::atomic<size_t> connected = 0;
    // ENet answers pings only while its host is serviced, so a thread keeps doing that; otherwise
    // the peers would look dead and not just silent. The counter is atomic because the test's
    // thread reads it meanwhile.
    std::jthread keeper([&](const std::stop_token& stop) {
        ENetEvent event{};
        while (!stop.stop_requested()) {
            while (enet_host_service(host, &event, 5) > 0) connected += event.type == ENET_EVENT_TYPE_CONNECT;
        }
    });
    for (const auto deadline = Steady::now() + 20s; connected < SILENT && Steady::now() < deadline;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(connected, SILENT);

    // Times the newcomer from her first attempt. She can get in once silent peers have passed the
    // Hello deadline, and the two extra seconds allow for connecting.
    const auto start = Steady::now();
    Player& ann = players.emplace_back();
    ann.client.Connect({Address(), "app", "1", "ann", "ann", service->IssueTicket("ann")});
    const bool isConnected = Until([&] { return ann.client.IsConnected(); });
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    std::cout << fmt::format("Connected after {:.2f} s beside {} silent peers\n", seconds, connected.load());
    EXPECT_TRUE(isConnected);
    EXPECT_LT(seconds, backend::RoomService::HELLO_DEADLINE + 2);

    // The thread must have ended before the host it services is destroyed.
    keeper.request_stop();
    keeper.join();
    enet_host_destroy(host);
}

TEST_F(Rooms, APeerHoldsOnlySoManyBytesInARoomAndALaterJoinerStillGetsIn) {
    Player& ann = Host("ann");
    const std::string bulk(50'000, 'x');
    std::map<int32_t, size_t> heldBy;
    for (int hoarder = 0; hoarder < 3; ++hoarder) {
        const std::string user = fmt::format("hoarder{}", hoarder);
        WireClient peer(Address());
        peer.Send(packet::Hello{"app", "1", user, user, service->IssueTicket(user)});
        peer.Send(packet::JoinRoom{"ann"});
        ASSERT_TRUE(Until([&] { return peer.Closed() || peer.actor != 0; }));
        // Room properties, own properties and objects in turn, 500 kB in all.
        for (int i = 0; i < 10; ++i) {
            const std::string key = fmt::format("{}-{}", user, i);
            // Over ten rounds this makes four room properties, three of the peer's own and three
            // objects, so a limit that covered one kind alone would be exceeded through the
            // others.
            if (i % 3 == 0) peer.Send(packet::SetRoomProperties{{{key, bulk}}});
            if (i % 3 == 1) peer.Send(packet::SetPlayerProperties{{{key, bulk}}});
            if (i % 3 == 2) peer.Send(packet::Instantiate{{peer.actor * VIEWS_PER_ACTOR + i, peer.actor, key, {bulk}}});
        }
        const std::string done = user + "-done";
        peer.Send(packet::SetRoomProperties{{{done, 1}}});
        // Either outcome will do: the marker arrived, or the service dropped the peer for its
        // excess.
        ASSERT_TRUE(Until([&] { return ann.Saw(user + " left") || ann.client.Room()->properties.contains(done); }));
        const RoomPlayer* own = ann.client.Room()->FindPlayer(peer.actor);
        // Measured from ann's copy, independently of the service's own count. The peer's own
        // properties all hold the same bulk, so one size times their number is enough; a peer that
        // has left counts as 0 here.
        size_t held = own ? EncodedSize(NetValue(bulk)) * own->properties.size() : 0;
        for (const auto& [key, value] : ann.client.Room()->properties) {
            // The key's prefix tells who wrote a room property, and the small marker is left out.
            if (key.starts_with(user + "-") && key != done) held += EncodedSize(value);
        }
        for (const NetObject& object : ann.client.Room()->objects) {
            if (object.owner == peer.actor) held += EncodedSize(object.state);
        }
        heldBy[peer.actor] = held;
    }
    size_t total = 0;
    for (const auto& [actor, held] : heldBy) {
        std::cout << fmt::format("Actor {} holds {} bytes of the 500,000 it sent\n", actor, held);
        EXPECT_LE(held, backend::RoomBytes::MEMBER_LIMIT);
        total += held;
    }
    // The sum takes each peer at the moment it finished sending.
    EXPECT_LE(total, backend::RoomBytes::ROOM_LIMIT);

    const auto start = Steady::now();
    // Whatever was kept has to be sent to a joiner, so this shows that a heavily filled room can
    // still be entered.
    Player& late = Guest("late", "ann");
    std::cout << fmt::format("A later joiner got in after {:.3f} s\n",
                             std::chrono::duration<double>(Steady::now() - start).count());
    EXPECT_TRUE(late.client.InRoom());
    EXPECT_TRUE(ann.client.InRoom());
}

TEST(OfflineRoom, BehavesLikeARoomOfOne) {
    Player solo;
    solo.client.SetOfflineMode(true);
    solo.client.JoinRandomRoom();
    // Offline too, the join is completed by a poll.
    solo.client.Poll();
    ASSERT_TRUE(solo.client.IsMasterClient());

    solo.Send(MessageTarget::AllViaService, "via");
    solo.Send(MessageTarget::Others, "others");
    solo.Send(MessageTarget::Master, "master");
    // "master" ran at once, "others" has nobody to go to, and "via" waits for the next poll, just
    // as it waits for the service online.
    EXPECT_THAT(solo.events, ElementsAre("master from 1"));
    EXPECT_FALSE(solo.client.IsBusy());
    solo.client.Poll();
    solo.client.Disconnect();
    solo.client.Poll();
    EXPECT_THAT(solo.events, ElementsAre("master from 1", "via from 1", "left", "disconnected"));
    // Disconnecting also ends offline mode, so the client would need it set again to go on without
    // a service.
    EXPECT_FALSE(solo.client.IsOffline());
}

}  // namespace
}  // namespace glintrove
