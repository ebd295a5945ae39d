#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/menu/menu_matchmaking.h"
#include "backend/rooms/backend_rooms.h"
#include "backend/rooms/slow_link.h"
#include "engine/scene/time.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

constexpr auto LOG_KEY = "GameEventInfoJSONs";
/// What one event adds to the master's log: a thousand of them come to what the game's log holds at the end of a
/// frantic match.
constexpr size_t EVENT_BYTES = 135;
constexpr int MATCH_EVENTS = 1000;

/// How far from the service a member is, each way, on a link across a continent and on one by satellite.
constexpr auto FAR = 40ms;
constexpr auto SATELLITE = 300ms;

uint16_t PortOf(const std::string& address) {
    return static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
}

double SecondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

using EventLog = std::vector<std::string>;

EventLog LogOf(int events) {
    EventLog log;
    for (int event = 0; event < events; ++event) log.push_back(fmt::format("{:0{}}", event, EVENT_BYTES));
    return log;
}

/// Keeps `count` cores busy while it lives, with every thread of the process `processId` on those cores alone.
class BusyCores {
public:
    BusyCores(int processId, int count) {
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof allowed, &allowed);
        cpu_set_t cores;
        CPU_ZERO(&cores);
        for (int cpu = CPU_SETSIZE - 1, taken = 0; cpu >= 0 && taken < count; --cpu) {
            if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &cores), ++taken;
        }
        for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", processId))) {
            sched_setaffinity(std::stoi(thread.path().filename()), sizeof cores, &cores);
        }
        for (int hog = 0; hog < count; ++hog) {
            const pid_t child = fork();
            if (child == 0) {
                sched_setaffinity(0, sizeof cores, &cores);
                for (volatile uint64_t spin = 0;;) spin = spin + 1;
            }
            hogs.push_back(child);
        }
    }
    ~BusyCores() {
        for (const pid_t hog : hogs) kill(hog, SIGKILL), waitpid(hog, nullptr, 0);
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::vector<pid_t> hogs;
};

/// Stops a process now and then, and lets it go on, also when the test ends early.
class Stalls {
public:
    /// Stops of these lengths, one every `interval`.
    Stalls(int processId, std::vector<double> lengths, double interval)
        : processId(processId), lengths(std::move(lengths)), interval(interval) {}
    ~Stalls() { kill(processId, SIGCONT); }

    void Tick(double now) {
        if (stoppedUntil && now >= *stoppedUntil) {
            kill(processId, SIGCONT);
            stoppedUntil.reset();
        } else if (!stoppedUntil && done < lengths.size() && now >= interval * static_cast<double>(done + 1)) {
            kill(processId, SIGSTOP);
            stoppedUntil = now + lengths[done++];
        }
    }
    bool IsOver() const { return done == lengths.size() && !stoppedUntil; }

private:
    int processId;
    std::vector<double> lengths;
    double interval;
    size_t done = 0;
    std::optional<double> stoppedUntil;
};

/// One side of a scripted match on the game's own room client: both tap every 0.1 s, and the master records each tap
/// of either as an event, rewrites its whole log and announces the find, as the game does.
struct Side : RoomListener {
    /// Connects to the service at `address`, the visitor's or a link's to it.
    Side(const RoomVisitor& visitor, const std::string& address, std::string room, bool isMaster)
        : isMaster(isMaster), room(std::move(room)) {
        const json reply = visitor.backend.Call(visitor.account, "room_ticket", json::object());
        const std::string id = std::to_string(visitor.account.id);
        client.Connect({address, "app", "1", id, id, reply["response"]["ticket"]});
    }

    void OnConnectedToMaster() override { isMaster ? client.CreateRoom(room, {}) : client.JoinRoom(room); }
    void OnConnectionFail(DisconnectCause cause) override { lost = cause; }
    void OnMessage(const NetMessage& message) override {
        if (isMaster && message.name == "Tap") Record();
    }

    void Tap() { isMaster ? Record() : client.Send(MessageTarget::Master, {1, "Tap", {}, 0}); }
    void Record() {
        if (events == MATCH_EVENTS) return;
        client.SetRoomProperty(LOG_KEY, LogOf(++events));
        client.Send(MessageTarget::AllViaService, {1, "Found", {events}, 0});
    }
    const EventLog* Log() const {
        return client.InRoom() ? FindProperty<EventLog>(client.Room()->properties, LOG_KEY) : nullptr;
    }

    bool isMaster;
    std::string room;
    RoomClient client{*this, [] { return SecondsSince({}); }};
    std::optional<DisconnectCause> lost;
    int events = 0;
};

TEST(RoomPace, SixPairsAtTheGamesPaceOnABusyAndStallingBackendLoseNobody) {
    constexpr int PAIRS = 6;
    BackendProcess backend;
    std::list<RoomVisitor> visitors;
    std::list<Side> sides;
    // The masters are near the service and the guests far: near the end of the match a guest's link carries less than
    // its master writes, and what it cannot carry waits in the service.
    std::optional<SlowLink> far;
    for (int pair = 0; pair < PAIRS; ++pair) {
        for (const bool isMaster : {true, false}) {
            const RoomVisitor& visitor = visitors.emplace_back(backend);
            if (!far) far.emplace(PortOf(visitor.address), FAR);
            sides.emplace_back(visitor, isMaster ? visitor.address : far->Address(), fmt::format("pair {}", pair),
                               isMaster);
            for (const auto deadline = Steady::now() + 20s; !sides.back().client.InRoom() && Steady::now() < deadline;)
                sides.back().client.Poll(), std::this_thread::sleep_for(1ms);
            ASSERT_TRUE(sides.back().client.InRoom());
        }
    }

    const BusyCores busy(backend.ProcessId(), 4);
    Stalls stalls(backend.ProcessId(), {1, 3, 1.5, 2.5, 2}, 8);
    const Steady::time_point start = Steady::now();
    const auto everyone = [&](auto condition) { return std::ranges::all_of(sides, condition); };
    const auto playing = [&] {
        return everyone([](const Side& side) { return !side.lost; }) &&
               !everyone([](const Side& side) { return !side.isMaster || side.events == MATCH_EVENTS; });
    };
    for (Steady::time_point nextTap = start; playing() || !stalls.IsOver();) {
        stalls.Tick(SecondsSince(start));
        if (Steady::now() >= nextTap) {
            nextTap += 100ms;
            for (Side& side : sides) side.Tap();
        }
        for (Side& side : sides) side.client.Poll();
        std::this_thread::sleep_for(5ms);
        if (!everyone([](const Side& side) { return !side.lost; })) break;
    }
    const double seconds = SecondsSince(start);
    // The guests end with the master's whole log.
    for (const auto deadline = Steady::now() + 20s; Steady::now() < deadline;) {
        for (Side& side : sides) side.client.Poll();
        auto side = sides.begin();
        bool agree = true;
        for (; side != sides.end(); std::advance(side, 2))
            agree &= side->Log() && std::next(side)->Log() && *side->Log() == *std::next(side)->Log();
        if (agree) break;
        std::this_thread::sleep_for(5ms);
    }
    const auto lost = std::ranges::count_if(sides, [](const Side& side) { return side.lost.has_value(); });
    fmt::print(
        "{} pairs played {} events each in {:.1f} s on 4 busy cores with 5 stops of the backend, the guests {} ms "
        "away; {} players lost\n",
        PAIRS, sides.front().events, seconds, FAR.count(), lost);
    for (const Side& side : sides) {
        EXPECT_FALSE(side.lost) << (side.isMaster ? "a master" : "a guest") << " was lost: " << ToText(*side.lost);
        ASSERT_TRUE(side.Log());
        EXPECT_EQ(side.Log()->size(), MATCH_EVENTS) << (side.isMaster ? "a master" : "a guest") << " of " << side.room;
        EXPECT_TRUE(*side.Log() == LogOf(MATCH_EVENTS));
    }
}

/// What has come on a link.
struct Taken {
    size_t bytes = 0;
    int writes = 0;
    std::optional<packet::Joined> joined;

    void From(RoomLink& link) {
        for (const std::string& packet : link.Receive().packets) {
            bytes += packet.size();
            const auto decoded = DecodePacket(packet);
            writes += decoded && std::holds_alternative<packet::SetRoomProperties>(*decoded);
            if (decoded && std::holds_alternative<packet::Joined>(*decoded))
                joined = std::get<packet::Joined>(*decoded);
        }
    }
};

TEST_F(Rooms, AMasterRewritingItsLogAtEveryEventIsNotSentItBackAndAJoinerFindsItWhole) {
    RoomLink master(Address());
    master.Send(EncodePacket(packet::Hello{"app", "1", "ann", "Ann", TicketFor("ann")}));
    master.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    Taken toMaster;
    for (const auto deadline = Steady::now() + 10s; !toMaster.joined && Steady::now() < deadline;)
        toMaster.From(master);
    ASSERT_TRUE(toMaster.joined);
    for (int event = 1; event <= MATCH_EVENTS; ++event) {
        master.Send(EncodePacket(packet::SetRoomProperties{{{LOG_KEY, LogOf(event)}}, 0}));
        toMaster.From(master);
        std::this_thread::sleep_for(5ms);
    }
    for (const auto deadline = Steady::now() + 20s; toMaster.writes < MATCH_EVENTS && Steady::now() < deadline;) {
        toMaster.From(master);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(toMaster.writes, MATCH_EVENTS) << "each write has its place in the room's order";
    const size_t mostWaiting = service->MostWaitingForOnePeer();

    RoomLink joiner(Address());
    joiner.Send(EncodePacket(packet::Hello{"app", "1", "bob", "Bob", TicketFor("bob")}));
    joiner.Send(EncodePacket(packet::JoinRoom{"room"}));
    Taken toJoiner;
    for (const auto deadline = Steady::now() + 10s; !toJoiner.joined && Steady::now() < deadline;)
        toJoiner.From(joiner);
    ASSERT_TRUE(toJoiner.joined);
    const auto* log = FindProperty<EventLog>(toJoiner.joined->room.properties, LOG_KEY);
    ASSERT_TRUE(log);
    EXPECT_EQ(*log, LogOf(MATCH_EVENTS));

    fmt::print(
        "A master that rewrote its log of up to {} kB {} times was sent {:.2f} MB; at most {:.1f} kB waited for "
        "a peer\n",
        MATCH_EVENTS * EVENT_BYTES / 1000, MATCH_EVENTS, toMaster.bytes / 1e6, mostWaiting / 1e3);
    EXPECT_LT(toMaster.bytes, 1'000'000U);
    EXPECT_LT(mostWaiting, 64'000U);
}

TEST_F(Rooms, AMemberThatStopsReadingForSecondsWhileTheMasterRewritesItsLogStaysAndGetsItsNewestValue) {
    constexpr int FIRST_EVENT = 800;
    RoomLink master(Address());
    master.Send(EncodePacket(packet::Hello{"app", "1", "ann", "Ann", TicketFor("ann")}));
    master.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(master));
    RawMember member(Address());
    ASSERT_TRUE(member.Join(EncodePacket(packet::Hello{"app", "1", "bob", "Bob", TicketFor("bob")}), "room"));

    // The master rewrites its log at the game's pace, and the member takes in what came after each stop.
    int event = FIRST_EVENT;
    size_t written = 0;
    bool stays = true;
    for (const auto stop : {1s, 2s, 3s}) {
        for (const auto until = Steady::now() + stop; Steady::now() < until; std::this_thread::sleep_for(50ms)) {
            const std::string write = EncodePacket(packet::SetRoomProperties{{{LOG_KEY, LogOf(++event)}}, 0});
            master.Send(write);
            written += write.size();
            master.Receive();
        }
        if (!(stays = member.Take())) break;
    }
    std::optional<EventLog> held;
    for (const auto deadline = Steady::now() + 10s; stays && held != LogOf(event) && Steady::now() < deadline;) {
        stays = member.Take();
        const auto packet = DecodePacket(member.last);
        const auto* write = packet ? std::get_if<packet::SetRoomProperties>(&*packet) : nullptr;
        if (const auto* log = write ? FindProperty<EventLog>(write->changes, LOG_KEY) : nullptr) held = *log;
        std::this_thread::sleep_for(1ms);
    }
    const size_t mostWaiting = service->MostWaitingForOnePeer();
    fmt::print(
        "The master wrote {:.1f} MB; the member that stopped for 1, 2 and 3 s {} after {:.1f} MB, with at most "
        "{:.0f} kB waiting for it\n",
        written / 1e6,
        stays            ? "stayed"
        : member.isLetGo ? "was let go"
                         : "timed out",
        member.taken / 1e6, mostWaiting / 1e3);
    EXPECT_TRUE(stays);
    EXPECT_EQ(held, LogOf(event)) << "the member gets the newest log";
    EXPECT_LT(mostWaiting, 4 * MAX_PACKET_BYTES);
}

TEST_F(Rooms, AMasterRewritingItsLogFasterThanItsLinkCarriesItLeavesNoBacklogAndHearsTheOthersAfter) {
    constexpr int FIRST_EVENT = 700;
    constexpr auto WRITING = 4s;
    constexpr auto EVENT_INTERVAL = 50ms;
    constexpr auto NOTE_KEY = "note";
    // ENet carries its window of 64 KB a round trip: at 80 ms a round trip, far less than the master writes.
    SlowLink link(port, 40ms);
    Player& master = players.emplace_back();
    master.client.Connect({link.Address(), "app", "1", "ann", "ann", TicketFor("ann")});
    ASSERT_TRUE(Until([&] { return master.client.IsConnectedAndReady(); }));
    master.client.CreateRoom("room", {});
    ASSERT_TRUE(Until([&] { return master.client.InRoom(); }));
    Player& guest = players.emplace_back();
    guest.client.Connect({link.Address(), "app", "1", "bob", "bob", TicketFor("bob")});
    ASSERT_TRUE(Until([&] { return guest.client.IsConnectedAndReady(); }));
    guest.client.JoinRoom("room");
    ASSERT_TRUE(Until([&] { return guest.client.InRoom(); }));

    // At the game's pace, with a small property of its own beside the log.
    int event = FIRST_EVENT;
    for (const auto until = Steady::now() + WRITING; Steady::now() < until;) {
        const auto next = Steady::now() + EVENT_INTERVAL;
        master.client.SetRoomProperty(LOG_KEY, LogOf(++event));
        master.client.SetRoomProperty(NOTE_KEY, event);
        for (; Steady::now() < next; std::this_thread::sleep_for(1ms)) {
            for (Player& player : players) player.client.Poll();
        }
    }
    const size_t sentBefore = link.bytesToService;
    const auto holds = [&](const Player& player, const char* key, const auto& value) {
        const auto* held = FindProperty<std::decay_t<decltype(value)>>(player.client.Room()->properties, key);
        return held && *held == value;
    };
    const Steady::time_point written = Steady::now();
    EXPECT_TRUE(Until([&] { return holds(guest, LOG_KEY, LogOf(event)) && holds(guest, NOTE_KEY, event); }));
    const double late = SecondsSince(written);
    const size_t sentAfter = link.bytesToService - sentBefore;
    // The master takes the guest's value once its own writes of the key are confirmed, the replaced ones among them.
    guest.client.SetRoomProperty(NOTE_KEY, -1);
    EXPECT_TRUE(Until([&] { return holds(master, NOTE_KEY, -1); }));

    const size_t logBytes = EncodePacket(packet::SetRoomProperties{{{LOG_KEY, LogOf(event)}}, 0}).size();
    fmt::print(
        "The master wrote {} logs of up to {:.0f} kB; then {:.0f} kB went to the service, and the guest had the "
        "last {:.1f} s after\n",
        event - FIRST_EVENT, logBytes / 1e3, sentAfter / 1e3, late);
    EXPECT_LT(sentAfter, 8 * logBytes) << "only the newest log is left to send";
}

TEST_F(Rooms, AMasterThatStopsReadingForSecondsWhileAPeerJoinsAndLeavesStaysAndKnowsWhoIsThere) {
    RoomOptions waiting;
    waiting.maxPlayers = 2;
    RawMember master(Address());
    ASSERT_TRUE(
        master.Create(EncodePacket(packet::Hello{"app", "1", "ann", "Ann", TicketFor("ann")}), "room", waiting));
    WireClient churner(Address());
    churner.Send(packet::Hello{"app", "1", "bob", "Bob", TicketFor("bob")});

    // A peer joins and leaves at the pace that it may send, while the master takes in what came after each stop.
    size_t sent = 0, left = 0;
    bool stays = true;
    for (const auto stop : {1s, 2s, 3s}) {
        for (const auto until = Steady::now() + stop; Steady::now() < until && !churner.end;) {
            const auto next = Steady::now() + 40ms;
            for (int i = 0; i < 500; ++i, ++sent) {
                churner.Send(packet::JoinRoom{"room"});
                churner.Send(packet::LeaveRoom{});
            }
            for (RoomLink::Arrivals arrivals; left < sent && Steady::now() < until + 10s && !arrivals.end;) {
                arrivals = churner.link.Receive();
                left += std::ranges::count_if(arrivals.packets, [](const std::string& bytes) {
                    const auto packet = DecodePacket(bytes);
                    return packet && std::holds_alternative<packet::LeaveRoom>(*packet);
                });
            }
            std::this_thread::sleep_until(next);
        }
        if (!(stays = master.Take())) break;
    }
    const size_t mostWaiting = service->MostWaitingForOnePeer();
    // The last joiner finds the master alone with it.
    churner.Send(packet::JoinRoom{"room"});
    std::optional<packet::Joined> joined;
    for (const auto deadline = Steady::now() + 10s; !joined && Steady::now() < deadline;) {
        for (const std::string& bytes : churner.link.Receive().packets) {
            if (auto packet = DecodePacket(bytes); packet && std::holds_alternative<packet::Joined>(*packet))
                joined = std::get<packet::Joined>(*packet);
        }
    }
    stays = stays && master.Take();
    fmt::print(
        "{} joins and leaves; the master that stopped for 1, 2 and 3 s {} after {:.1f} kB, with at most "
        "{:.0f} kB waiting for it\n",
        left,
        stays            ? "stayed"
        : master.isLetGo ? "was let go"
                         : "timed out",
        master.taken / 1e3, mostWaiting / 1e3);
    EXPECT_TRUE(stays);
    // Over 70,000 on an idle machine, fewer on a busy one or under the sanitizers.
    EXPECT_GT(left, 1'000U) << "the peer kept coming and going";
    EXPECT_LT(mostWaiting, 2 * MAX_PACKET_BYTES);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->room.PlayerCount(), 2);
}

/// A raw link that says Hello with a ticket of its own account, and joins and leaves.
struct Churner {
    Churner(const BackendProcess& backend, const RoomSettings& game) : backend(backend), game(game) { Connect(); }

    void Connect() {
        const json reply = backend.Call(account, "room_ticket", json::object());
        const std::string id = std::to_string(account.id);
        link = std::make_unique<RoomLink>(game.address);
        link->Send(EncodePacket(packet::Hello{game.appId, game.gameVersion, id, id, reply["response"]["ticket"]}));
        sent = confirmed = 0;
    }

    /// Joins and leaves `room` that many times, back to back.
    void Churn(const std::string& room, int times) {
        for (int time = 0; time < times; ++time, ++sent) {
            link->Send(EncodePacket(packet::JoinRoom{room}));
            link->Send(EncodePacket(packet::LeaveRoom{}));
        }
    }

    /// Whether every leave was confirmed; one that was let go comes back.
    bool IsDone() {
        RoomLink::Arrivals arrivals = link->Receive();
        for (const std::string& bytes : arrivals.packets) {
            const auto packet = DecodePacket(bytes);
            const bool left = packet && std::holds_alternative<packet::LeaveRoom>(*packet);
            confirmed += left;
            pairs += left;
        }
        if (arrivals.end) {
            ++comebacks;
            Connect();
            return true;
        }
        return confirmed == sent;
    }

    const BackendProcess& backend;
    RoomSettings game;
    TestAccount account = const_cast<BackendProcess&>(backend).AddAccount();
    std::unique_ptr<RoomLink> link;
    int sent = 0, confirmed = 0, comebacks = 0;
    /// The leaves confirmed, on every connection.
    int64_t pairs = 0;
};

TEST(RoomPace, APeerThatJoinsAndLeavesForAMinuteLetsGoNeitherAWaitingMasterNorTheGameWaitingInVersus) {
    constexpr double CHURNING = 60;
    // At the pace that one member may send.
    constexpr int BATCH = 500;
    constexpr auto BATCH_INTERVAL = 40ms;
    LiveGame game;
    std::vector<double> gameLost;
    const Steady::time_point start = Steady::now();
    const LogListener listener([&](LogLevel, const std::string& line) {
        if (line.starts_with("Lost the room service")) gameLost.push_back(SecondsSince(start));
    });
    MenuMatchmaking::Instance()->JoinLobby();
    game.Until([] { return DataTransferController::GetSelfControl() != nullptr; });
    const std::string gameRoom = Net().Room()->name;

    // A master that waits in a room of two as the game does, on a link by satellite, and takes in what has come once a
    // frame: its link carries fewer arrivals and departures than the peer makes.
    const RoomVisitor visitor(game.backend);
    RoomSettings like = Net().Settings();
    RoomOptions waiting;
    waiting.maxPlayers = 2;
    const SlowLink far(PortOf(visitor.address), SATELLITE);
    RawMember master(far.Address());
    {
        const json reply = game.backend.Call(visitor.account, "room_ticket", json::object());
        const std::string id = std::to_string(visitor.account.id);
        ASSERT_TRUE(master.Create(
            EncodePacket(packet::Hello{like.appId, like.gameVersion, id, id, reply["response"]["ticket"]}), "waiting",
            waiting));
    }
    Churner churner(game.backend, Net().Settings());

    std::optional<double> masterLost;
    for (int batch = 0; SecondsSince(start) < CHURNING && !masterLost && gameLost.empty(); ++batch) {
        const Steady::time_point next = Steady::now() + BATCH_INTERVAL;
        const bool gameWaits = Net().InRoom() && Net().Room()->options.isOpen && Net().Room()->PlayerCount() == 1;
        churner.Churn(batch % 2 == 0 || !gameWaits ? "waiting" : gameRoom, BATCH);
        for (bool done = false; !done;) {
            std::this_thread::sleep_for(16ms);
            if (!master.Take() && !masterLost) masterLost = SecondsSince(start);
            game.robot.Frames();
            done = churner.IsDone() || masterLost;
        }
        std::this_thread::sleep_until(next);
    }
    fmt::print("{} joins and leaves in {:.1f} s ({} times let go); the waiting master {} ms away {}, the game {}\n",
               churner.pairs, SecondsSince(start), churner.comebacks, SATELLITE.count(),
               masterLost ? fmt::format("was let go after {:.1f} s", *masterLost) : "stayed",
               gameLost.empty() ? "stayed" : fmt::format("lost the service after {:.1f} s", gameLost[0]));
    EXPECT_FALSE(masterLost);
    EXPECT_TRUE(gameLost.empty());
    // The peer kept coming and going: over 300,000 times a minute on an idle machine, fewer on a busy one or under
    // the sanitizers.
    EXPECT_GT(churner.pairs, 10'000);
}

TEST(RoomPace, APeerThatJoinsAndLeavesTheRoomOfTheGameWaitingInVersusBringsTheComputerNoSooner) {
    // Seconds of the game's time.
    constexpr double CHURNING = 20;
    // The computer leaves the seat to a person for this long of the waiting room, however often one comes and goes.
    constexpr double COMPUTER_DELAY = 15;
    LiveGame game;
    bool gameLost = false;
    const LogListener listener(
        [&](LogLevel, const std::string& line) { gameLost = gameLost || line.starts_with("Lost the room service"); });
    MenuMatchmaking::Instance()->JoinLobby();
    game.Until([] { return DataTransferController::GetSelfControl() != nullptr; });
    const std::string gameRoom = Net().Room()->name;
    const double entered = Time::Now();
    const auto computerSeated = [] {
        const GlobalGameController& seats = *GlobalGameController::GetInstance();
        return seats.HasUser(1) && seats.GetUser(1)->IsAI() && !seats.GetUser(1)->id.ends_with("*dummy*");
    };
    const auto others = [] { return Net().InRoom() ? Net().Room()->PlayerCount() - 1 : 0; };

    // The peer stays until the game has seen it, and leaves until the game has seen that too.
    Churner churner(game.backend, Net().Settings());
    int seenLeaves = 0;
    std::optional<double> seatedAfter;
    const Steady::time_point start = Steady::now();
    while (Time::Now() - entered < CHURNING && SecondsSince(start) < 5 * CHURNING && !seatedAfter && !gameLost) {
        const bool joining = others() == 0;
        churner.link->Send(joining ? EncodePacket(packet::JoinRoom{gameRoom}) : EncodePacket(packet::LeaveRoom{}));
        for (const Steady::time_point until = Steady::now() + 2s; Steady::now() < until && !seatedAfter;) {
            std::this_thread::sleep_for(5ms);
            game.robot.Frames();
            churner.IsDone();
            if (computerSeated()) seatedAfter = Time::Now() - entered;
            if (others() == (joining ? 1 : 0)) break;
        }
        seenLeaves += !joining && others() == 0;
    }
    fmt::print("In {:.1f} s in the room the game saw the peer leave {} times; the computer {}\n", Time::Now() - entered,
               seenLeaves, seatedAfter ? fmt::format("took the seat after {:.1f} s", *seatedAfter) : "did not come");
    EXPECT_FALSE(gameLost);
    EXPECT_GT(seenLeaves, 2) << "the game saw the peer come and go";
    EXPECT_GE(seatedAfter.value_or(COMPUTER_DELAY), COMPUTER_DELAY - FRAME_SECONDS);
}

}  // namespace
}  // namespace glintrove
