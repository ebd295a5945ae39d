/*
 * Runs forged, stale and malformed input against the room service and checks what the honest
 * members see afterwards. Most tests use the Rooms fixture: Host and Guest bring in well-behaved
 * players, while RoomLink, WireClient or a bare ENet host send packets that a normal client would
 * not. Delivery is asynchronous, so a test first waits with Until for a visible effect, and then
 * asserts what did not happen. The ticket lifetime test instead drives a RoomHub directly and
 * passes the time in as a number.
 */
#include "backend/rooms/room_hub.h"
#include "backend/rooms/rooms_fixture.h"
#include "match/net/room_keys.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Steady = std::chrono::steady_clock;

TEST_F(Rooms, AVanishedPeerIsDroppedButAStalledGameIsNot) {
    Player& ann = Host("ann");
    // This link stays open to the end of the test though nothing here reads from it, which stands
    // for a game that has stopped responding while its connection lives on.
    RoomLink stalled(Address());
    stalled.Send(EncodePacket(packet::Hello{"app", "1", "stalled", "", TicketFor("stalled")}));
    stalled.Send(EncodePacket(packet::JoinRoom{"ann"}));

    const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), port};
    ENetHost* host = RawHost(1);
    ENetPeer* peer = enet_host_connect(host, &address, 1, 0);
    ENetEvent event{};
    // The connection must be up before anything is sent; the wait is at most ten seconds, and 1
    // means that an event arrived.
    ASSERT_EQ(enet_host_service(host, &event, 10'000), 1);
    for (const Packet& request :
         {Packet(packet::Hello{"app", "1", "ghost", "", TicketFor("ghost")}), Packet(packet::JoinRoom{"ann"})}) {
        const std::string bytes = EncodePacket(request);
        // ENet copies the bytes here, as no flag tells it otherwise, so the string may die at the
        // end of each pass.
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    // Sending merely queues a packet. Without this flush the host would be destroyed with the
    // hello and the join still unsent, and no ghost would ever enter the room.
    enet_host_flush(host);
    // Destroying the host sends no disconnect, so the service can learn of the loss only from the
    // silence that follows.
    enet_host_destroy(host);

    EXPECT_TRUE(Until([&] { return ann.Saw("ghost left"); }));
    // The two are ann and the stalled player; a count of 1 would mean that the stalled one had
    // been dropped along with the ghost.
    EXPECT_EQ(ann.client.Room()->PlayerCount(), 2);
}

TEST_F(Rooms, AForgerIsStampedIgnoredOrDropped) {
    Player& ann = Host("ann");
    const int32_t annsObject = ann.client.Instantiate("Seat");
    RoomLink forger(Address());
    // The order matters: the hello and the join come first so that the rest is sent as a member.
    // The message carries 1, ann's number, but must reach her as coming from 2.
    for (const Packet& request : std::vector<Packet>{
             packet::Hello{"app", "1", "forger", "", TicketFor("forger")}, packet::JoinRoom{"ann"},
             packet::Message{MessageTarget::All, {1, "forged", {}, 1}}, packet::LoadScene{"Trap"},
             packet::Destroy{annsObject}, packet::CloseConnection{1}, packet::PlayerLeft{1, false, 2}}) {
        forger.Send(EncodePacket(request));
    }
    ASSERT_TRUE(Until([&] { return ann.Saw("forger left"); }));
    // The list is exact, so a scene load or a destruction that got through to ann as an event
    // would fail here too.
    EXPECT_THAT(ann.events, ElementsAre("created Seat", "forged from 2", "forger left"));
    EXPECT_TRUE(ann.client.Room()->FindObject(annsObject));

    // A connection has to open with a readable hello: bytes that do not decode and a join sent too
    // early both end in closure by the service.
    for (const std::string& first : {std::string("nonsense"), EncodePacket(packet::JoinRoom{"ann"})}) {
        RoomLink stranger(Address());
        stranger.Send(first);
        EXPECT_TRUE(Until([&] { return stranger.Receive().end == DisconnectCause::ClosedByService; }));
    }
    EXPECT_TRUE(Guest("bob", "ann").client.InRoom());

    // The service reads no packet above the limit, so the sender waits for an answer until it gives up.
    RoomLink boaster(Address());
    // The method name alone fills the whole limit, so with the other fields around it the encoded
    // message is certain to exceed it.
    for (const Packet& request :
         std::vector<Packet>{packet::Hello{"app", "1", "boaster", "", TicketFor("boaster")}, packet::JoinRoom{"ann"},
                             packet::Message{MessageTarget::All, {1, std::string(MAX_PACKET_BYTES, 'x'), {}, 1}}}) {
        boaster.Send(EncodePacket(request));
    }
    EXPECT_TRUE(Until([&] { return boaster.Receive().end.has_value(); }));
    EXPECT_THAT(ann.events, ElementsAre("created Seat", "forged from 2", "forger left"));
    EXPECT_TRUE(ann.client.InRoom());
}

TEST_F(Rooms, OnlyTheMasterWritesTheScoresAndTheSeats) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    WireClient forger(Address());
    forger.Send(packet::Hello{"app", "1", "forger", "forger", TicketFor("forger")});
    forger.Send(packet::JoinRoom{"ann"});
    // GameEnd is the one key of the three that others may write. Sending it in the same packet
    // makes its arrival the sign that the service has dealt with the forged scores and seats as
    // well.
    forger.Send(packet::SetRoomProperties{{{"ScoreList", std::vector<int32_t>{0, 0, 9999}},
                                           {"UserIDs", std::vector<std::string>{"forger", "bob"}},
                                           {"GameEnd", true}}});
    ann.client.SetRoomProperty("ScoreList", std::vector<int32_t>{120, 80});
    Flush(ann, bob);
    ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains("GameEnd"); }));

    for (const Player* member : {&ann, &bob}) {
        const NetProperties& seen = member->client.Room()->properties;
        EXPECT_THAT(*FindProperty<std::vector<int32_t>>(seen, "ScoreList"), ElementsAre(120, 80));
        EXPECT_FALSE(seen.contains("UserIDs"));
    }
    // A forbidden key costs the sender that key and not the connection.
    EXPECT_FALSE(forger.Closed());
}

TEST_F(Rooms, EveryRecordOfTheMastersIsDroppedFromOthersAndWhatEachSeatKeepsIsTaken) {
    using namespace RoomKeys;
    const std::string seat = "1";
    // Takes any number of key constants, whatever their types, and collects their names as
    // strings.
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
    // The flag is true where only the master may write the key.
    std::vector<std::pair<std::string, bool>> keys;
    for (const std::string& key : mastersOnly) keys.emplace_back(key, true);
    for (const std::string& key : eachSeatsOwn) keys.emplace_back(key, false);

    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    NetProperties forged;
    // Every key gets the integer 7, whatever type the game stores under it, so the outcome can be
    // told from the value alone.
    for (const auto& [key, isMasters] : keys) forged.emplace(key, 7);
    WireClient forger(Address());
    forger.Send(packet::Hello{"app", "1", "forger", "forger", TicketFor("forger")});
    forger.Send(packet::JoinRoom{"ann"});
    forger.Send(packet::SetRoomProperties{forged});
    ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains(std::string(GAME_END.name)); }));
    Flush(ann, bob);

    const NetProperties& seen = bob.client.Room()->properties;
    for (const auto& [key, isMasters] : keys) {
        const auto* value = FindProperty<int32_t>(seen, key);
        // A master's key that is absent, or holds something other than 7, gives false, which
        // matches !isMasters; a seat's own key must be present and equal 7.
        EXPECT_EQ(value && *value == 7, !isMasters) << key;
    }
    EXPECT_FALSE(forger.Closed());
}

TEST_F(Rooms, OthersAreShownTheNameOfTheAccountThatTheTicketNamesWhateverTheMemberSays) {
    Player& ann = Host("ann");
    std::string marks = "D";
    // Five hundred combining accents piled on a single letter.
    for (int i = 0; i < 500; ++i) marks += "\u0301";
    // The account's name as the game server knows it, one stored before ignorable characters were refused among them;
    // what the member says of itself; what the others are shown.
    const std::vector<std::tuple<std::string, std::string, std::string>> names = {
        {"Bob", "Bee", "Bob"},
        {"Cat", "\u200B", "Cat"},
        {"Dan", marks, "Dan"},
        {"Ev\u200Be\u00AD\U000E0041", "Eve", "Eve"},
        // Joiners and selectors where they do their work are kept.
        {"Ann\u2764\uFE0F\uFE0F", "Ann", "Ann\u2764\uFE0F"},
        {"\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", "Ali", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"},
    };
    for (const auto& [account, said, shown] : names) {
        // The list already holds ann, so the ids start at member1, and they keep rising because
        // departed guests stay in it.
        const std::string userId = fmt::format("member{}", players.size());
        // The reference to ann is used after this insertion, so players has to be a container
        // whose growth leaves references to its elements valid.
        Player& guest = players.emplace_back();
        // The user id doubles as the nickname here; the account's name travels only by way of the
        // ticket.
        guest.client.Connect({Address(), "app", "1", userId, userId, service->IssueTicket(userId, account)});
        ASSERT_TRUE(Until([&] { return guest.client.IsConnected(); })) << shown;
        guest.client.JoinRoom("ann");
        ASSERT_TRUE(Answered(guest).client.InRoom()) << shown;
        guest.client.Send(MessageTarget::Master, SeatStatement(said, userId, "tock", {"PupA003"}));
        ASSERT_TRUE(
            Until([&] { return ann.Saw(fmt::format("SendSelfToMasterClient from {}", guest.client.LocalActor())); }));

        // The first argument was sent as the member's own claim, so finding the account's name
        // there shows that the service rewrote it on the way.
        EXPECT_EQ(std::get<std::string>(ann.messages.back().arguments.at(0)), shown);
        const auto choice = service->StatedChoice(userId, "ann");
        ASSERT_TRUE(choice) << shown;
        EXPECT_EQ(choice->characterId, "tock");
        guest.client.Disconnect();
    }
}

TEST_F(Rooms, APeerProvesItsUserWithATicketThatServesOnceAndAKeptPlaceWaitsForItsOwner) {
    RoomOptions patient;
    // Keeps a departed player's place for a minute, so bob turns inactive instead of leaving the
    // room.
    patient.playerTtlMs = 60'000;
    Player& ann = Host("ann", 1, patient);
    Player& bob = Guest("bob", "ann");
    Guest("cat", "ann");
    bob.client.Disconnect();
    ASSERT_TRUE(Until([&] { return ann.client.Room()->FindPlayer(2)->isInactive; }));

    // An impostor tries for bob's kept place: without a ticket, with another's, with one spent, with a reversing name.
    const std::string spent = TicketFor("bob");
    WireClient spender(Address());
    spender.Send(packet::Hello{"app", "1", "bob", "bob", spent});
    // Either outcome shows that the service has handled the hello, and so that the ticket is used
    // up before an impostor tries it again.
    ASSERT_TRUE(Until([&] { return spender.Closed() || spender.isWelcomed; }));
    const std::vector<packet::Hello> impostors = {
        {"app", "1", "bob", "bob", ""},
        {"app", "1", "bob", "bob", TicketFor("mallory")},
        {"app", "1", "bob", "bob", spent},
        {"app", "1", "mallory", "\u202Ebob", TicketFor("mallory")},
        {"app", "1", "mallory", "bo\u2067b", TicketFor("mallory")},
    };
    for (const packet::Hello& hello : impostors) {
        WireClient impostor(Address());
        impostor.Send(hello);
        impostor.Send(packet::JoinRoom{"ann"});
        EXPECT_TRUE(Until([&] { return impostor.Closed(); })) << hello.nickName;
        EXPECT_EQ(impostor.actor, 0);
    }
    EXPECT_TRUE(ann.client.Room()->FindPlayer(2)->isInactive);

    // A new ticket is needed even for the rightful owner. Getting number 2 back shows that this is
    // the kept place and not a new one.
    bob.client.ReconnectAndRejoin(TicketFor("bob"));
    ASSERT_TRUE(Until([&] { return bob.client.InRoom(); }));
    EXPECT_EQ(bob.client.LocalActor(), 2);
}

TEST(RoomTickets, LapseAndOnlyTheNewestFewOfAUserAreKept) {
    struct Peer : backend::RoomPeer {
        void Transmit(const std::string& bytes) override {
            // The flag is only ever raised, so packets sent after the welcome cannot clear it.
            isWelcomed |= std::holds_alternative<packet::Welcome>(*DecodePacket(bytes));
        }
        void Close() override { isClosed = true; }
        bool isWelcomed = false;
        bool isClosed = false;
    };
    backend::RoomHub hub;
    const auto greets = [&](const std::string& ticket, double now) {
        Peer peer;
        hub.OnPacket(peer, EncodePacket(packet::Hello{"app", "1", "ann", "Ann", ticket}), now);
        return peer.isWelcomed && !peer.isClosed;
    };
    // The lifetime's end is exclusive: a ticket issued at 0 is already refused at exactly
    // TICKET_LIFETIME.
    EXPECT_FALSE(greets(hub.IssueTicket("ann", "Ann", 0), backend::RoomHub::TICKET_LIFETIME));
    std::vector<std::string> tickets;
    for (int i = 0; i < 5; ++i) tickets.push_back(hub.IssueTicket("ann", "Ann", 1));
    // Five tickets are issued and the oldest has been pushed out, while index 1 still works, so
    // four are kept. Trying index 4 before index 1 also shows that using the newest leaves the
    // older ones valid.
    EXPECT_FALSE(greets(tickets[0], 2));
    EXPECT_TRUE(greets(tickets[4], 2));
    EXPECT_TRUE(greets(tickets[1], 2));
}

TEST_F(Rooms, TheServiceTellsWhatAMemberLastSaidOfItsSeatInItsMastersRoom) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    Host("cat");
    const auto stated = [&](const std::string& member, const std::string& master) {
        const auto choice = service->StatedChoice(member, master);
        return choice ? fmt::format("{} {}", choice->characterId, fmt::join(choice->powerUps, ",")) : "nothing";
    };
    EXPECT_EQ(stated("bob", "ann"), "nothing");
    bob.client.Send(MessageTarget::Master, SeatStatement("Bob", "bob", "sprig", {"PupA001", "PupA002"}));
    bob.client.Send(MessageTarget::Master, SeatStatement("Bob", "bob", "tock", {"PupA003"}));
    // The same call with too few arguments and a number where more of the statement belongs; it
    // must not disturb the choice stated just before.
    bob.client.Send(MessageTarget::Master, {1, "SendSelfToMasterClient", {std::string("Bob"), 7}, 0});
    Flush(bob, ann);

    EXPECT_EQ(stated("bob", "ann"), "tock PupA003");
    // A choice counts only for the master of the room the member is in: cat hosts another room,
    // and bob hosts none.
    EXPECT_EQ(stated("bob", "cat"), "nothing");
    EXPECT_EQ(stated("ann", "bob"), "nothing");
    // Spending under the wrong master must leave the choice in place.
    service->SpendChoice("bob", "cat");
    EXPECT_EQ(stated("bob", "ann"), "tock PupA003");
    service->SpendChoice("bob", "ann");
    EXPECT_EQ(stated("bob", "ann"), "nothing");

    // The earlier choice is spent, so a new one is stated first; otherwise the final check would
    // hold even if leaving the room cleared nothing.
    bob.client.Send(MessageTarget::Master, SeatStatement("Bob", "bob", "sprig", {}));
    Flush(bob, ann);
    bob.client.LeaveRoom();
    ASSERT_TRUE(Until([&] { return ann.Saw("bob left"); }));
    EXPECT_EQ(stated("bob", "ann"), "nothing");
}

}  // namespace
}  // namespace glintrove
