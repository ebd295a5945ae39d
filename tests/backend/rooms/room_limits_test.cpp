/*
 * Loads a room service with greedy or silent peers and checks that an ordinary player does not pay
 * for it: its writes are kept, it finds a place and it can still join. The load comes from
 * WireClient packets or bare ENet hosts, while the players under test go through the game's
 * client. What the service kept is read from a member's copy of the room, so the tests first wait
 * for a marker or a departure that follows the bulky writes.
 */
#include <iostream>

#include "backend/rooms/room_bytes.h"
#include "backend/rooms/rooms_fixture.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Steady = std::chrono::steady_clock;

// A write shows in the writer's own copy before the service has ruled on it, so ann's copy alone
// would prove little. The verdict comes from a guest who joins afterwards and gets its copy from
// the service.
TEST_F(Rooms, WhatMembersWhoLeftHeldLeavesTheMasterItsShareForAWholeMatch) {
    Player& ann = Host("ann");
    const std::string bulk(22'000, 'x');
    // Keys carry the member's name, so no member overwrites another's: 2 x 22,000 characters of
    // room properties and an object of 22,000 - 10,000 = 12,000 make 56,000 each, 168,000 for the
    // three before encoding.
    for (int hoarder = 1; hoarder <= 3; ++hoarder) {
        const std::string user = fmt::format("hoarder{}", hoarder);
        WireClient peer(Address());
        peer.Send(packet::Hello{"app", "1", user, user, TicketFor(user)});
        peer.Send(packet::JoinRoom{"ann"});
        ASSERT_TRUE(Until([&] { return peer.Closed() || peer.actor != 0; }));
        // Within the member's share, and while it stays, within the room's.
        const std::string done = user + "-done";
        peer.Send(packet::SetRoomProperties{{{user + "-a", bulk}, {user + "-b", bulk}}});
        peer.Send(packet::Instantiate{{peer.actor * VIEWS_PER_ACTOR + 1, peer.actor, user, {bulk.substr(10'000)}}});
        // The marker goes last on the same connection, so once ann has it, the service has been
        // through the bulky packets before it. Leaving comes only after that.
        peer.Send(packet::SetRoomProperties{{{done, 1}}});
        ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains(done); })) << user;
        peer.Send(packet::LeaveRoom{});
        ASSERT_TRUE(Until([&] { return ann.Saw(user + " left"); }));
    }

    // The master's records through a match, each turn's as the game writes them: the event log grows throughout.
    constexpr int TURNS = 120;
    // An entry is 420 to 422 characters long, depending on the digits of the turn, so the last of
    // the 120 rewrites carries about 50,500 characters.
    std::vector<std::string> log;
    for (int turn = 0; turn < TURNS; ++turn) {
        log.push_back(fmt::format(R"({{"turn":{},"note":"{}"}})", turn, std::string(400, 'e')));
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
    // The print above shows 0 for a missing log, but the next check dereferences it, so the test
    // has to stop here.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), TURNS);
    // Comparing whole property sets also covers the small records, which end at {11900, 10710} and
    // 3570 for turn 119, and whatever the three members left behind.
    EXPECT_TRUE(late.client.Room()->properties == ann.client.Room()->properties);
    EXPECT_EQ(late.client.Room()->objects.size(), ann.client.Room()->objects.size());
}

TEST_F(Rooms, SilentPeersGiveTheirPlacesUpToOneWhoSpeaks) {
    // As many connections as the service takes, which never say Hello but answer its pings, from as many other
    // addresses as it takes to hold every place.
    constexpr size_t SILENT = backend::RoomService::MAX_PEERS;
    std::vector<ENetHost*> hosts;
    const ENetAddress address{ENET_HOST_TO_NET_32(0x7F000001), port};
    for (size_t i = 0; i < SILENT; ++i) {
        if (i % backend::RoomService::MAX_PEERS_PER_ADDRESS == 0) {
            hosts.push_back(RawHost(backend::RoomService::MAX_PEERS_PER_ADDRESS,
                                    fmt::format("127.0.1.{}", hosts.size() + 1).c_str()));
        }
        // This only starts the handshake; it completes while the thread below services the host.
        enet_host_connect(hosts.back(), &address, 1, 0);
    }
    std::atomic<size_t> connected = 0;
    // ENet answers pings only while a host is being serviced, so this must run on while ann
    // connects. The hosts belong to this thread until it is joined, and the counter is atomic
    // because the test reads it meanwhile. It counts connects alone, so it does not fall when a
    // silent peer is dropped.
    std::jthread keeper([&](const std::stop_token& stop) {
        ENetEvent event{};
        while (!stop.stop_requested()) {
            for (ENetHost* host : hosts) {
                while (enet_host_service(host, &event, 1) > 0) connected += event.type == ENET_EVENT_TYPE_CONNECT;
            }
        }
    });
    for (const auto deadline = Steady::now() + 20s; connected < SILENT && Steady::now() < deadline;) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(connected, SILENT);

    const auto start = Steady::now();
    Player& ann = players.emplace_back();
    ann.client.Connect({Address(), "app", "1", "ann", "ann", TicketFor("ann")});
    const bool isConnected = Until([&] { return ann.client.IsConnected(); });
    // Taken whether or not the wait succeeded, so the printed time covers a failure too.
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    std::cout << fmt::format("Connected after {:.2f} s beside {} silent peers\n", seconds, connected.load());
    // An expectation rather than an assertion: returning here would skip the clean-up of the hosts
    // below.
    EXPECT_TRUE(isConnected);
    // A place comes free once a silent peer has used up its time to say Hello; the 2 s on top are
    // for noticing that and connecting.
    EXPECT_LT(seconds, backend::RoomService::HELLO_DEADLINE + 2);

    keeper.request_stop();
    // The thread must have ended before the hosts that it services are destroyed.
    keeper.join();
    for (ENetHost* host : hosts) enet_host_destroy(host);
}

TEST_F(Rooms, APeerHoldsOnlySoManyBytesInARoomAndALaterJoinerStillGetsIn) {
    Player& ann = Host("ann");
    const std::string bulk(50'000, 'x');
    std::map<int32_t, size_t> heldBy;
    for (int hoarder = 0; hoarder < 3; ++hoarder) {
        const std::string user = fmt::format("hoarder{}", hoarder);
        WireClient peer(Address());
        peer.Send(packet::Hello{"app", "1", user, user, TicketFor(user)});
        peer.Send(packet::JoinRoom{"ann"});
        ASSERT_TRUE(Until([&] { return peer.Closed() || peer.actor != 0; }));
        // Room properties, own properties and objects in turn, 500 kB in all, as fast as one member may send.
        for (int i = 0; i < 10; ++i, std::this_thread::sleep_for(250ms)) {
            const std::string key = fmt::format("{}-{}", user, i);
            if (i % 3 == 0) peer.Send(packet::SetRoomProperties{{{key, bulk}}});
            if (i % 3 == 1) peer.Send(packet::SetPlayerProperties{{{key, bulk}}});
            if (i % 3 == 2) peer.Send(packet::Instantiate{{peer.actor * VIEWS_PER_ACTOR + i, peer.actor, key, {bulk}}});
        }
        const std::string done = user + "-done";
        peer.Send(packet::SetRoomProperties{{{done, 1}}});
        // Being let go for sending too much is as good an outcome as staying, so either ends the
        // wait.
        ASSERT_TRUE(Until([&] { return ann.Saw(user + " left") || ann.client.Room()->properties.contains(done); }));
        const RoomPlayer* own = ann.client.Room()->FindPlayer(peer.actor);
        // The own properties hold nothing but the bulk value, so their number times its encoded
        // size is their total. A member that has already left counts as 0 here.
        size_t held = own ? EncodedSize(NetValue(bulk)) * own->properties.size() : 0;
        for (const auto& [key, value] : ann.client.Room()->properties) {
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
    // The sum adds up what each member held at the end of its own turn, before the next one came.
    EXPECT_LE(total, backend::RoomBytes::ROOM_LIMIT);

    const auto start = Steady::now();
    Player& late = Guest("late", "ann");
    std::cout << fmt::format("A later joiner got in after {:.3f} s\n",
                             std::chrono::duration<double>(Steady::now() - start).count());
    EXPECT_TRUE(late.client.InRoom());
    EXPECT_TRUE(ann.client.InRoom());
}

}  // namespace
}  // namespace glintrove
