#include <enet/enet.h>

#include <cstring>

#include "backend/rooms/backend_rooms.h"
#include "backend/rooms/room_bytes.h"
#include "backend/rooms/slow_link.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

using RoomAbuse = Rooms;

TEST_F(RoomAbuse, AGuessedDisconnectFromTheMastersAddressEndsNothing) {
    // The master speaks ENet itself, so that the test knows its port.
    ENetHost* master = RawHost(1);
    const ENetAddress service{ENET_HOST_TO_NET_32(0x7F000001), port};
    ENetPeer* link = enet_host_connect(master, &service, 1, 0);
    bool isWelcomed = false;
    for (const auto deadline = Steady::now() + 10s; !isWelcomed && Steady::now() < deadline;) {
        ENetEvent event{};
        if (enet_host_service(master, &event, 10) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SendRaw(link, packet::Hello{"app", "1", "ann", "ann", TicketFor("ann")});
            SendRaw(link, packet::CreateRoom{"ann", {}, {}});
        }
        isWelcomed |= IsWelcome(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    ASSERT_TRUE(isWelcomed);
    Player& bob = Guest("bob", "ann");
    ASSERT_TRUE(bob.client.InRoom());

    // Every peer id that so few peers can have, in every session, with no checksum and with one of a guessed seed.
    for (uint16_t peerId = 0; peerId < 64; ++peerId) {
        for (uint8_t session = 0; session < 4; ++session) {
            for (const bool hasChecksum : {false, true}) {
                ENetProtocolDisconnect command{};
                command.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT | int{ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED};
                command.header.channelID = 0xFF;
                std::string datagram = DatagramHeader(peerId, session, hasChecksum, 0);
                datagram.append(reinterpret_cast<const char*>(&command), sizeof command);
                SendDatagram(master, service, hasChecksum ? Sealed(std::move(datagram)) : datagram);
            }
        }
    }
    for (const auto until = Steady::now() + 500ms; Steady::now() < until; std::this_thread::sleep_for(1ms)) {
        Serve(master);
        bob.client.Poll();
    }

    bob.Send(MessageTarget::Master, "still there");
    bool isHeard = false;
    ASSERT_TRUE(Until([&] {
        Serve(master, [&](const ENetEvent& event) { isHeard |= event.type == ENET_EVENT_TYPE_RECEIVE; });
        return isHeard;
    }));
    EXPECT_FALSE(bob.Saw("ann left"));
    EXPECT_EQ(bob.client.Room()->masterActor, 1);
    enet_host_destroy(master);
}

TEST_F(RoomAbuse, ANewPlayerGetsInAtOnceBesideAsManyIdlePeersAsThereArePlaces) {
    constexpr size_t PLACES = backend::RoomService::MAX_PEERS, SHARE = backend::RoomService::MAX_PEERS_PER_ADDRESS;
    struct Crowd {
        size_t addresses, peersEach, mostWelcomed;
    };
    // One address that would take every place, and as many addresses as take every place within their shares, whose
    // peers take each other's places as they come.
    for (const Crowd crowd :
         {Crowd{1, PLACES, SHARE}, Crowd{PLACES / SHARE, SHARE + 8, PLACES / SHARE * (SHARE + 8)}}) {
        SCOPED_TRACE(fmt::format("{} addresses of {} peers", crowd.addresses, crowd.peersEach));
        players.clear();
        service.emplace("127.0.0.1", 0);
        port = service->Port();
        // Each says Hello with a ticket of its own, and then nothing.
        std::atomic<size_t> users = 0;
        std::vector<std::unique_ptr<RawCrowd>> idle;
        for (size_t address = 0; address < crowd.addresses; ++address) {
            idle.push_back(std::make_unique<RawCrowd>(
                Address(), RawCrowd::Options{
                               .from = fmt::format("127.0.0.{}", address + 2), .peers = crowd.peersEach, .hello = [&] {
                                   const std::string user = fmt::format("idle{}", users++);
                                   return EncodePacket(packet::Hello{"app", "1", user, user, TicketFor(user)});
                               }}));
        }
        for (const auto& each : idle) each->Settle(20);
        size_t welcomed = 0, ended = 0;
        for (const auto& each : idle) {
            welcomed += each->welcomed;
            ended += each->ended;
        }

        const auto start = Steady::now();
        Player& ann = Host("ann");
        const double seconds = SecondsSince(start);
        fmt::print(
            "A player from another address was in a room {:.3f} s after it set out, beside {} addresses of {} idle "
            "peers ({} taken in, {} let go)\n",
            seconds, crowd.addresses, crowd.peersEach, welcomed, ended);
        EXPECT_TRUE(ann.client.InRoom());
        EXPECT_LT(seconds, 1);
        EXPECT_LE(welcomed, crowd.mostWelcomed);
    }
}

TEST_F(RoomAbuse, BesideAddressesThatHoldEveryPlaceInRoomsOfTheirOwnANewcomerGetsInAndAPairInAMatchStays) {
    constexpr size_t ADDRESSES = backend::RoomService::MAX_PEERS / backend::RoomService::MAX_PEERS_PER_ADDRESS;
    // A pair of another address in a match: the master has started it, and the guest has stated its seat.
    RawMember master(Address(), 0, "127.0.0.7"), guest(Address(), 0, "127.0.0.7");
    ASSERT_TRUE(master.Create(EncodePacket(packet::Hello{"app", "1", "ann", "ann", TicketFor("ann")}), "match"));
    ASSERT_TRUE(guest.Join(EncodePacket(packet::Hello{"app", "1", "bob", "bob", TicketFor("bob")}), "match"));
    master.Send(packet::SetRoomProperties{{{"OP", 1}}, 0});
    guest.Send(packet::Message{MessageTarget::Master, SeatStatement("Bob", "bob", "sprig", {})});

    // As many peers of each address as it may have, each greeted with a ticket of its own and in a room of its own;
    // then more of them, one at a time, each in its room before the next comes.
    std::atomic<size_t> users = 0, rooms = 0;
    const RawCrowd::Options crowd{.hello =
                                      [&] {
                                          const std::string user = fmt::format("crowd{}", users++);
                                          return EncodePacket(packet::Hello{"app", "1", user, user, TicketFor(user)});
                                      },
                                  .entry =
                                      [&] {
                                          return packet::CreateRoom{fmt::format("crowd{}", rooms++), {}, {}};
                                      }};
    const auto address = [](size_t index) { return fmt::format("127.0.0.{}", index % ADDRESSES + 2); };
    bool pairStays = true;
    const auto servePair = [&] { pairStays = master.Take() && guest.Take() && pairStays; };
    std::vector<std::unique_ptr<RawCrowd>> crowds;
    const auto settle = [&](double seconds) {
        for (const auto deadline = Steady::now() + std::chrono::duration<double>(seconds); Steady::now() < deadline;
             std::this_thread::sleep_for(10ms)) {
            servePair();
            if (std::ranges::all_of(crowds,
                                    [](const auto& each) { return each->joined + each->ended >= each->Size(); }))
                return;
        }
    };
    for (size_t index = 0; index < ADDRESSES; ++index) {
        RawCrowd::Options options = crowd;
        options.from = address(index);
        options.peers = backend::RoomService::MAX_PEERS_PER_ADDRESS;
        crowds.push_back(std::make_unique<RawCrowd>(Address(), options));
    }
    settle(60);
    for (size_t index = 0; index < 2 * backend::RoomService::PLACES_KEPT_FREE; ++index) {
        RawCrowd::Options options = crowd;
        options.from = address(index);
        options.peers = 1;
        crowds.push_back(std::make_unique<RawCrowd>(Address(), options));
        settle(2);
    }
    size_t inRooms = 0, ended = 0;
    for (const auto& crowd : crowds) {
        inRooms += crowd->joined;
        ended += crowd->ended;
    }

    const auto start = Steady::now();
    Player& newcomer = players.emplace_back();
    newcomer.client.Connect({Address(), "app", "1", "cat", "cat", TicketFor("cat")});
    const bool isConnected = Until([&] {
        servePair();
        return newcomer.client.IsConnectedAndReady() || !newcomer.events.empty();
    });
    newcomer.client.CreateRoom("cat", {});
    Until([&] {
        servePair();
        return newcomer.client.InRoom() || newcomer.error || !newcomer.events.empty();
    });
    const double seconds = SecondsSince(start);
    // The pair still plays.
    guest.Send(packet::Message{MessageTarget::Master, {1, "Tap", {}, 0}});
    bool isHeard = false;
    for (const auto deadline = Steady::now() + 10s; pairStays && !isHeard && Steady::now() < deadline;
         std::this_thread::sleep_for(1ms)) {
        servePair();
        isHeard = master.last.find("Tap") != std::string::npos;
    }
    fmt::print(
        "Beside {} addresses of {} peers, {} of which were in rooms of their own and {} let go, a newcomer of another "
        "address was {} after {:.3f} s; the pair in a match {}\n",
        ADDRESSES, backend::RoomService::MAX_PEERS_PER_ADDRESS, inRooms, ended,
        newcomer.client.InRoom() ? "in a room" : "in no room", seconds,
        pairStays                         ? "stayed"
        : master.isLetGo || guest.isLetGo ? "was let go"
                                          : "timed out");
    EXPECT_TRUE(isConnected);
    EXPECT_TRUE(newcomer.client.InRoom());
    EXPECT_LT(seconds, 1);
    EXPECT_TRUE(pairStays);
    EXPECT_TRUE(isHeard) << "the master hears its guest";
}

TEST_F(RoomAbuse, AGuestReadingSlowlyStaysBesideACrowdOfOneAddressForWhichMoreWaitsThanTheServiceHolds) {
    constexpr size_t ROOMS = 20, READERS_PER_ROOM = 15, FIRST_EVENTS = 250, MESSAGE_BYTES = 230'000;
    constexpr auto SPAN = 20s;
    constexpr auto EVENT_INTERVAL = 100ms;
    constexpr auto READ_INTERVAL = 1s;
    const auto hello = [&](const std::string& user) {
        return EncodePacket(packet::Hello{"app", "1", user, user, TicketFor(user)});
    };
    RoomLink master(Address());
    master.Send(hello("ann"));
    master.Send(EncodePacket(packet::CreateRoom{"match", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(master));
    RawMember guest(Address());
    ASSERT_TRUE(guest.Join(hello("bob"), "match"));

    // Rooms of one address, in each of which a member sends the others a message that they never take in: together
    // more than may wait across the service, each reader less than waits for the guest.
    std::vector<std::unique_ptr<RawMember>> senders, readers;
    for (size_t room = 0; room < ROOMS; ++room) {
        const std::string name = fmt::format("crowd{}", room);
        ASSERT_TRUE(senders.emplace_back(std::make_unique<RawMember>(Address(), 0, "127.0.0.2"))
                        ->Create(hello(name + "sender"), name));
        for (size_t reader = 0; reader < READERS_PER_ROOM; ++reader) {
            ASSERT_TRUE(readers.emplace_back(std::make_unique<RawMember>(Address(), 0, "127.0.0.2"))
                            ->Join(hello(fmt::format("{}reader{}", name, reader)), name));
            for (auto& member : readers) member->Take();
            for (auto& member : senders) member->Take();
            guest.Take();
            master.Receive();
        }
    }

    std::vector<std::string> log;
    const auto addEvent = [&] {
        log.push_back(fmt::format(R"({{"event":{},"note":"{}"}})", log.size(), std::string(120, 'e')));
    };
    while (log.size() < FIRST_EVENTS) addEvent();
    const NetMessage bulk{1, "Bulk", {std::string(MESSAGE_BYTES, 'b')}, 0};
    bool guestStays = true, isSent = false;
    const auto start = Steady::now();
    for (auto nextEvent = start, nextRead = start; Steady::now() < start + SPAN && guestStays;
         std::this_thread::sleep_for(1ms)) {
        // Once as much waits for the guest as may be handed to it, while it has not read for a while.
        if (!isSent && Steady::now() >= start + 2 * READ_INTERVAL + 700ms) {
            isSent = true;
            for (auto& sender : senders) sender->Send(packet::Message{MessageTarget::Others, bulk});
        }
        if (Steady::now() >= nextEvent) {
            nextEvent += EVENT_INTERVAL;
            addEvent();
            master.Send(EncodePacket(packet::SetRoomProperties{{{"GameEventInfoJSONs", log}}, 0}));
        }
        master.Receive();
        if (Steady::now() >= nextRead) {
            nextRead += READ_INTERVAL;
            guestStays = guest.Take();
        }
        for (auto& sender : senders) sender->Take();
    }
    // The guest reads at once from now on, and gets the newest log.
    bool hasLog = false;
    for (const auto deadline = Steady::now() + 10s; guestStays && !hasLog && Steady::now() < deadline;
         std::this_thread::sleep_for(1ms)) {
        master.Receive();
        guestStays = guest.Take();
        const auto packet = DecodePacket(guest.last);
        const auto* write = packet ? std::get_if<packet::SetRoomProperties>(&*packet) : nullptr;
        const auto* held =
            write ? FindProperty<std::vector<std::string>>(write->changes, "GameEventInfoJSONs") : nullptr;
        hasLog = held && *held == log;
    }
    size_t letGo = 0;
    for (auto& reader : readers) {
        reader->Take();
        letGo += reader->isLetGo;
    }
    fmt::print(
        "{} members of one address for each of which a message of {} kB waited, {} of them let go; the guest reading "
        "once a second beside a master rewriting its log of {} events and more every 0.1 s {} after {:.1f} s\n",
        readers.size(), MESSAGE_BYTES / 1000, letGo, FIRST_EVENTS, guestStays ? "stayed" : "was let go",
        SecondsSince(start));
    EXPECT_TRUE(guestStays);
    EXPECT_TRUE(hasLog) << "the guest gets the newest log";
    EXPECT_GT(letGo, 0U) << "the crowd's address gave way";
}

TEST_F(RoomAbuse, AMasterRewritingALongLogOverAFarLinkStaysBesideACrowdOfFiveAddressesHoldingPiecesOfLargePackets) {
    // Each of the crowd's addresses within what it may leave unfinished, and all of them together beyond what the
    // service may; each peer far less than the master's write that is on its way.
    constexpr size_t ADDRESSES = 5, PEERS_EACH = 400, EVENTS = 1000;
    constexpr uint32_t PIECES = 27;
    constexpr auto SPAN = 20s;
    constexpr auto EVENT_INTERVAL = 100ms;
    std::atomic<size_t> users = 0;
    std::vector<std::unique_ptr<RawCrowd>> crowds;
    for (size_t address = 0; address < ADDRESSES; ++address) {
        crowds.push_back(std::make_unique<RawCrowd>(
            Address(),
            RawCrowd::Options{.from = fmt::format("127.0.0.{}", address + 2),
                              .peers = PEERS_EACH,
                              .hello =
                                  [&] {
                                      const std::string user = fmt::format("crowd{}", users++);
                                      return EncodePacket(packet::Hello{"app", "1", user, user, TicketFor(user)});
                                  },
                              .packetBytes = MAX_PACKET_BYTES,
                              .piecesSent = PIECES,
                              .startsWhenTold = true}));
    }
    for (const auto& crowd : crowds) ASSERT_TRUE(crowd->Settle(30));

    // The master's log is longer than ENet carries in a round trip, so that the service holds part of it most of the
    // time.
    SlowLink far(port, 40ms);
    Player& master = players.emplace_back();
    master.client.Connect({far.Address(), "app", "1", "ann", "ann", TicketFor("ann")});
    ASSERT_TRUE(Until([&] { return master.client.IsConnectedAndReady(); }));
    master.client.CreateRoom("match", {});
    ASSERT_TRUE(Until([&] { return master.client.InRoom(); }));
    Player& guest = Guest("bob", "match");
    ASSERT_TRUE(guest.client.InRoom());
    std::vector<std::string> log;
    for (size_t event = 0; event < EVENTS; ++event) log.push_back(fmt::format("{:0135}", event));

    for (const auto& crowd : crowds) crowd->StartPackets();
    const auto start = Steady::now();
    for (auto nextEvent = start; Steady::now() < start + SPAN && master.client.InRoom() && guest.client.InRoom();
         std::this_thread::sleep_for(1ms)) {
        for (Player& player : players) player.client.Poll();
        if (Steady::now() < nextEvent) continue;
        nextEvent += EVENT_INTERVAL;
        log.back() = fmt::format("{:0135}", SecondsSince(start));
        master.client.SetRoomProperty("GameEventInfoJSONs", log);
    }
    size_t ended = 0;
    for (const auto& crowd : crowds) ended += crowd->ended;
    fmt::print(
        "{} peers of {} addresses each sent {} pieces of a packet of {} kB, {} of them let go; the master rewriting "
        "its "
        "log of {} events every 0.1 s over a far link {} after {:.1f} s\n",
        ADDRESSES * PEERS_EACH, ADDRESSES, PIECES, MAX_PACKET_BYTES >> 10, ended, EVENTS,
        master.client.InRoom() ? "stayed" : "was let go", SecondsSince(start));
    EXPECT_TRUE(master.client.InRoom());
    EXPECT_TRUE(guest.client.InRoom());
    EXPECT_THAT(master.events, testing::Not(testing::Contains(testing::StartsWith("lost"))));
    EXPECT_GT(ended, 0U) << "the crowd's addresses gave way";
}

TEST_F(RoomAbuse, EachPieceCountsAsMuchAsADatagramOfItsPeerBringsAndALongerDatagramIsNotTakenIn) {
    constexpr size_t PEERS = 400;
    constexpr uint32_t PIECES = 27;
    struct Crowd {
        const char* what;
        size_t pieceBytes;
        size_t mostTakenIn;
    };
    // Pieces as ENet cuts them: the address holds less than it may leave unfinished, though more if each piece counted
    // as much as the longest datagram brings. Then pieces longer than the MTU allows, of which none is taken in.
    for (const Crowd crowd : {Crowd{"pieces as ENet cuts them", RAW_PIECE_BYTES, PIECES + 1},
                              Crowd{"pieces beyond the MTU", ENET_PROTOCOL_MAXIMUM_MTU - 64, 1}}) {
        SCOPED_TRACE(crowd.what);
        service.emplace("127.0.0.1", 0);
        port = service->Port();
        std::atomic<size_t> users = 0;
        RawCrowd peers(Address(), {.from = "127.0.0.2",
                                   .peers = PEERS,
                                   .hello =
                                       [&] {
                                           const std::string user = fmt::format("crowd{}", users++);
                                           return EncodePacket(packet::Hello{"app", "1", user, user, TicketFor(user)});
                                       },
                                   .packetBytes = MAX_PACKET_BYTES,
                                   .piecesSent = PIECES,
                                   .pieceBytes = crowd.pieceBytes});
        ASSERT_TRUE(peers.Settle(30));
        std::this_thread::sleep_for(2s);
        size_t mostTakenIn = 0;
        for (const auto& pieces : peers.acknowledged) mostTakenIn = std::max(mostTakenIn, pieces.load());
        fmt::print("{} peers of one address each sent {} {}: {} let go, at most {} commands of one taken in\n", PEERS,
                   PIECES, crowd.what, peers.ended.load(), mostTakenIn);
        EXPECT_EQ(peers.ended, 0U);
        EXPECT_EQ(mostTakenIn, crowd.mostTakenIn) << "its Hello, and the pieces";
    }
}

TEST_F(RoomAbuse, PairsStayBesideAReconnectingCrowdOfOneAddressThatHoldsFirstPiecesAndSaysNoHello) {
    constexpr size_t PAIRS = 6, CROWD = 300;
    constexpr auto SPAN = 20s;
    constexpr auto TAP_INTERVAL = 100ms;
    const auto crowdStart = Steady::now();
    // The crowd's peers send their first pieces together, so that the service takes in many of them at once.
    RawCrowd crowd(Address(), {.from = "127.0.0.2",
                               .peers = CROWD,
                               .packetBytes = MAX_PACKET_BYTES,
                               .reconnects = true,
                               .startsTogether = true});
    crowd.Settle(10);
    // Idle pairs, and pairs that play: the guest taps, and the master rewrites its growing log at each tap.
    std::vector<std::pair<Player*, Player*>> idle, playing;
    for (size_t pair = 0; pair < 2 * PAIRS; ++pair) {
        const std::string name = fmt::format("master{}", pair);
        Player& master = Host(name);
        Player& guest = Guest(fmt::format("guest{}", pair), name);
        ASSERT_TRUE(guest.client.InRoom());
        (pair < PAIRS ? idle : playing).emplace_back(&master, &guest);
    }
    std::vector<std::string> log;
    const auto start = Steady::now();
    for (auto nextTap = start; Steady::now() < start + SPAN; std::this_thread::sleep_for(1ms)) {
        for (Player& player : players) player.client.Poll();
        if (Steady::now() < nextTap) continue;
        nextTap += TAP_INTERVAL;
        log.push_back(fmt::format(R"({{"event":{},"note":"{}"}})", log.size(), std::string(100, 'e')));
        for (auto [master, guest] : playing) {
            guest->Send(MessageTarget::Master, "Tap");
            master->client.SetRoomProperty("GameEventInfoJSONs", log);
        }
    }
    fmt::print("{} peers of one address that said no Hello connected {} times and were let go {} times in {} s\n",
               CROWD, crowd.connected.load(), crowd.ended.load(), std::chrono::seconds(SPAN).count());
    for (const auto& pairs : {idle, playing}) {
        for (auto [master, guest] : pairs) {
            for (const Player* member : {master, guest}) {
                EXPECT_TRUE(member->client.InRoom()) << member->client.Settings().userId;
                EXPECT_THAT(member->events, testing::Not(testing::Contains(testing::StartsWith("lost"))))
                    << member->client.Settings().userId;
            }
        }
    }
    for (auto [master, guest] : playing) {
        EXPECT_THAT(master->messages, testing::Contains(testing::Field(&NetMessage::name, "Tap")));
        const auto* kept =
            FindProperty<std::vector<std::string>>(guest->client.Room()->properties, "GameEventInfoJSONs");
        EXPECT_TRUE(kept && !kept->empty());
    }
    // Had they been let go only for saying no Hello in time, each place would have ended once each deadline.
    const double deadlines = SecondsSince(crowdStart) / backend::RoomService::HELLO_DEADLINE + 1;
    EXPECT_GT(crowd.ended, CROWD * deadlines) << "the crowd was let go for what it held";
}

TEST_F(RoomAbuse, AfterTheMasterLeftTheNextMasterAndALateJoinerFindItsWholeLog) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    // Members who came and went hold what members who left may hold.
    const std::string bulk(10'000, 'x');
    for (int hoarder = 1; hoarder <= 4; ++hoarder) {
        const std::string user = fmt::format("hoarder{}", hoarder);
        WireClient peer(Address());
        peer.Send(packet::Hello{"app", "1", user, user, TicketFor(user)});
        peer.Send(packet::JoinRoom{"ann"});
        ASSERT_TRUE(Until([&] { return peer.Closed() || peer.actor != 0; }));
        peer.Send(packet::SetRoomProperties{{{user, bulk}}});
        ASSERT_TRUE(Until([&] { return ann.client.Room()->properties.contains(user); }));
        peer.Send(packet::LeaveRoom{});
        ASSERT_TRUE(Until([&] { return ann.Saw(user + " left"); }));
    }
    size_t keptForFormer = 0;
    for (int hoarder = 1; hoarder <= 4; ++hoarder) {
        keptForFormer += ann.client.Room()->properties.contains(fmt::format("hoarder{}", hoarder)) ? bulk.size() : 0;
    }
    ASSERT_GE(keptForFormer + bulk.size(), backend::RoomBytes::FORMER_MEMBERS_LIMIT);

    constexpr int EVENTS = 120;
    std::vector<std::string> log;
    for (int event = 0; event < EVENTS; ++event) {
        log.push_back(fmt::format(R"({{"event":{},"note":"{}"}})", event, std::string(380, 'e')));
        ann.client.SetRoomProperty("GameEventInfoJSONs", log);
    }
    ann.client.SetRoomProperty("ScoreList", std::vector<int32_t>{120, 80});
    Flush(ann, bob);
    ann.client.Disconnect();
    ASSERT_TRUE(Until([&] { return bob.Saw("ann left"); }));
    Flush(bob, bob);
    Player& late = Guest("late", "ann");
    ASSERT_TRUE(late.client.InRoom());

    for (const Player* member : {&bob, &late}) {
        const auto* kept =
            FindProperty<std::vector<std::string>>(member->client.Room()->properties, "GameEventInfoJSONs");
        ASSERT_TRUE(kept) << member->client.Settings().userId;
        EXPECT_EQ(*kept, log) << member->client.Settings().userId;
        EXPECT_TRUE(member->client.Room()->properties.contains("ScoreList"));
    }
    EXPECT_TRUE(bob.client.IsMasterClient());
}

TEST_F(RoomAbuse, AfterAHundredThousandJoinsOfOnePeerARivalStillJoins) {
    constexpr int JOINS = 100'000, BATCH = 500;
    RoomOptions waiting;
    waiting.maxPlayers = 2;
    Player& ann = Host("ann", 1, waiting);
    WireClient churner(Address());
    churner.Send(packet::Hello{"app", "1", "churner", "churner", TicketFor("churner")});
    size_t left = 0;
    const auto start = Steady::now();
    for (int joins = 0; joins < JOINS && !churner.end; joins += BATCH) {
        // At the pace that one member may send.
        const auto next = Steady::now() + 40ms;
        for (int i = 0; i < BATCH; ++i) {
            churner.Send(packet::JoinRoom{"ann"});
            churner.Send(packet::LeaveRoom{});
        }
        ASSERT_TRUE(Until([&] {
            for (const std::string& bytes : churner.link.Receive().packets) {
                const auto packet = DecodePacket(bytes);
                left += packet && std::holds_alternative<packet::LeaveRoom>(*packet);
            }
            return left >= static_cast<size_t>(joins + BATCH);
        }));
        std::this_thread::sleep_until(next);
    }
    fmt::print("{} joins and leaves of one peer in {:.1f} s\n", left, SecondsSince(start));
    EXPECT_EQ(left, static_cast<size_t>(JOINS));

    Player& rival = Guest("rival", "ann");
    EXPECT_TRUE(rival.client.InRoom());
    EXPECT_EQ(rival.error, std::nullopt);
    EXPECT_TRUE(ann.client.InRoom());
}

TEST(RoomAbuseOfTheBackend, WhatPeersOfOneAddressLeaveUnfinishedTakesLittleMemory) {
    // Three bounds hold it: the places of an address, what the service takes in unfinished from one peer, and what the
    // peers of one address may leave unfinished together.
    constexpr size_t PLACES = backend::RoomService::MAX_PEERS_PER_ADDRESS, MORE = 488, SENDERS = 128, ACCOUNTS = 16;
    constexpr int PACKETS = 2;
    constexpr uint32_t PIECES = PiecesOf(MAX_PACKET_BYTES);
    BackendProcess backend;
    const auto visitors = RoomVisitors(backend, ACCOUNTS);
    const double before = MemoryMib(backend.ProcessId(), "VmRSS");

    // As many as the address has places, each greeted; then more of that address, with tickets too.
    const auto placed = GreetedCrowds(
        visitors, PLACES, {"127.0.0.2"},
        {.packetBytes = MAX_PACKET_BYTES, .packets = PACKETS, .piecesSent = PIECES - 1, .startsWhenTold = true});
    RawCrowd more(visitors[0]->address,
                  {.from = "127.0.0.2", .peers = MORE, .hello = [&] { return visitors.back()->Hello(); }});
    more.Settle(10);
    // Some of the placed send packets but for their last piece: together more than the address may leave unfinished,
    // and less than the service may.
    size_t senders = 0;
    for (size_t crowd = 0; senders < SENDERS; senders += placed[crowd++]->Size()) placed[crowd]->StartPackets();
    // They stay, and answer the service.
    std::this_thread::sleep_for(3s);
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    size_t welcomed = 0, ended = 0, mostTakenIn = 0;
    for (const auto& crowd : placed) {
        welcomed += crowd->welcomed;
        ended += crowd->ended;
        for (const auto& pieces : crowd->acknowledged) mostTakenIn = std::max(mostTakenIn, pieces.load());
    }
    fmt::print(
        "{} peers of one address ({} greeted, {} let go, and of {} more {} greeted), {} of which each sent {} packets "
        "of {} bytes but for their last piece, and the service took in at most {} pieces of one peer; the backend's "
        "memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        PLACES, welcomed, ended, MORE, more.welcomed.load(), senders, PACKETS, MAX_PACKET_BYTES, mostTakenIn, before,
        peak);
    EXPECT_EQ(welcomed, PLACES);
    EXPECT_EQ(more.welcomed, 0U) << "the address holds all its places";
    EXPECT_LE(mostTakenIn, PIECES) << "one packet of a peer, and its Hello";
    EXPECT_GT(ended, 0U) << "the address left too much unfinished";
    if (IS_MEMORY_TOLD) {
        EXPECT_LT(peak - before, 28);
    }
}

TEST(RoomAbuseOfTheBackend, WhatWaitsForMembersThatStoppedReadingTakesLittleMemory) {
    constexpr size_t ROOMS = 16, SENDERS = 2, STOPPED = 14, MESSAGE_BYTES = 20'000, MESSAGES_PER_SECOND = 10;
    constexpr auto FEEDING = 8s;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    std::vector<std::unique_ptr<RoomLink>> senders;
    std::vector<std::unique_ptr<RawMember>> stopped;
    for (size_t room = 0; room < ROOMS; ++room) {
        const std::string name = fmt::format("room{}", room);
        for (size_t index = 0; index < SENDERS; ++index) {
            auto& sender = senders.emplace_back(std::make_unique<RoomLink>(visitor.address));
            sender->Send(visitor.Hello());
            sender->Send(EncodePacket(index == 0 ? Packet(packet::CreateRoom{name, {}, {}}) : packet::JoinRoom{name}));
            ASSERT_TRUE(Arrives<packet::Joined>(*sender));
        }
        for (size_t index = 0; index < STOPPED; ++index) {
            ASSERT_TRUE(
                stopped.emplace_back(std::make_unique<RawMember>(visitor.address))->Join(visitor.Hello(), name));
            for (auto& member : stopped) member->Take();
        }
    }

    // They answer until the feeding starts, and then stop.
    for (auto& member : stopped) ASSERT_TRUE(member->Take());
    // As much as each sender may send.
    const Feeding feeding =
        FeedStoppedMembers(backend, senders, stopped.size(), MESSAGE_BYTES, MESSAGES_PER_SECOND, FEEDING);
    // Well within the 256 MiB that members who stop reading may cost at most.
    if (IS_MEMORY_TOLD) {
        EXPECT_LT(feeding.peakMib - feeding.beforeMib, 128);
    }
    EXPECT_FALSE(feeding.end) << "a sender was let go: " << ToText(*feeding.end);
}

TEST(RoomAbuseOfTheBackend, TheMasterSeesAGuestUnderItsAccountsName) {
    BackendProcess backend;
    const RoomVisitor master(backend), guest(backend);
    RoomLink host(master.address), seated(guest.address);
    host.Send(master.Hello());
    host.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(host));
    seated.Send(guest.Hello());
    seated.Send(EncodePacket(packet::JoinRoom{"room"}));
    ASSERT_TRUE(Arrives<packet::Joined>(seated));
    const std::string id = std::to_string(guest.account.id);
    seated.Send(EncodePacket(packet::Message{MessageTarget::Master, SeatStatement("Bee", id, "sprig", {})}));

    std::optional<std::string> shown;
    for (const auto deadline = Steady::now() + 10s; !shown && Steady::now() < deadline;
         std::this_thread::sleep_for(1ms)) {
        for (const std::string& bytes : host.Receive().packets) {
            const auto packet = DecodePacket(bytes);
            const auto* message = packet ? std::get_if<packet::Message>(&*packet) : nullptr;
            if (message) shown = std::get<std::string>(message->message.arguments.at(0));
        }
    }
    const std::string name = backend.Record(guest.account, "status")["name"];
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(shown, name);
}

}  // namespace
}  // namespace glintrove
