#include <enet/enet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "backend/api/game_api.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/paths.h"
#include "platform/rooms/room_link.h"
#include "platform/rooms/wire.h"
#include "support/backend_process.h"
#include "support/raw_peers.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

httplib::Client ClientOf(const BackendProcess& backend) {
    httplib::Client client(fmt::format("https://127.0.0.1:{}", backend.HttpsPort()));
    client.set_ca_cert_path(backend.Folder().path / "certificate.pem");
    return client;
}

TEST(Backend, ServesBundlesButNothingBesideThemAndSurvivesAbuse) {
    BackendProcess backend;
    const json settings = json::parse(ReadFile(backend.SettingsFile()).value());
    const std::string probe = settings["APP_SERVER_BASE_URL"];
    httplib::Client client(probe.substr(0, probe.size() - 1));
    client.set_ca_cert_path(backend.Folder().path / "certificate.pem");
    client.set_url_encode(false);
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_TRUE(client.Get("/"));

    EXPECT_EQ(client.Get("/assets/manifest.json")->body, ReadFile(ContentFolder() / "bundles" / "manifest.json"));
    for (const char* path : {"/assets/../server/tables/shop.json", "/assets/..%2fserver%2ftables%2fshop.json",
                             "/assets//etc/passwd", "/assets/", "/assets/manifest.json%00"}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }

    // Purchases for a real account, each of them spoilt in one way.
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const int64_t now = std::time(nullptr);
    const json trade = {
        {"trade_product_key", "coins_1"}, {"user_id", account.id}, {"user_token", account.token}, {"client_ts", now}};
    const backend::SigningValues signing{settings["RPC_TS_DIFF"], settings["RPC_SA"]};
    const backend::SigningValues forger{signing.timeDifference, "guessed salt"};
    const auto with = [&](const json& changes) {
        json changed = trade;
        changed.update(changes);
        return changed.dump();
    };
    const std::string body = trade.dump(), stranger = with({{"user_token", "guessed"}});
    const std::string oversized = with({{"padding", std::string(8 << 20, ' ')}});
    const std::string truncated = body.substr(0, body.size() - 1);
    for (const auto& [content, signature] : std::vector<std::pair<std::string, std::string>>{
             {body, ""},
             {body, forger.Sign(body, now)},
             {body, signing.Sign(body, now + 1)},
             {with({{"trade_product_key", "gems_1"}}), signing.Sign(body, now)},
             {stranger, signing.Sign(stranger, now)},
             {truncated, signing.Sign(truncated, now)},
             {oversized, signing.Sign(oversized, now)},
         }) {
        const auto reply = client.Post("/api/trade", {{"cs", signature}}, content, "application/json");
        EXPECT_TRUE(!reply || json::parse(reply->body)["suc"] == 0) << content.substr(0, 80);
    }
    EXPECT_EQ(backend.BalancesOf(account), before);
    EXPECT_EQ(BackendClient(backend.SettingsFile()).Call(account, "trade", {{"trade_product_key", "coins_1"}})["suc"],
              1);

    using std::filesystem::perms;
    for (const char* secret : {"key.pem", "signing.json"}) {
        EXPECT_EQ(std::filesystem::status(backend.Folder().path / secret).permissions(),
                  perms::owner_read | perms::owner_write);
    }
}

TEST(Backend, AnswersRequestsThatArriveTogetherOnOneConnection) {
    BackendProcess backend;
    RawTlsPeer peer(backend.HttpsPort(), {.timeout = 5s});
    ASSERT_TRUE(peer.IsOpen());
    const std::string call = R"({"client_ts": 1})";
    ASSERT_TRUE(
        peer.Send(fmt::format("POST /api/trade HTTP/1.1\r\nHost: glintrove\r\nContent-Length: {}\r\n\r\n{}"
                              "GET /assets/name_list HTTP/1.1\r\nHost: glintrove\r\n\r\n"
                              "GET / HTTP/1.1\r\nHost: glintrove\r\nConnection: close\r\n\r\n",
                              call.size(), call)));
    const std::string replies = peer.ReadToEnd();
    std::vector<std::string_view> each;
    for (size_t at = 0, next = 0; at != std::string::npos; at = next) {
        next = replies.find("HTTP/1.1 ", at + 1);
        each.push_back(std::string_view(replies).substr(at, next - at));
    }
    ASSERT_EQ(each.size(), 3U) << replies.substr(0, 500);
    for (const std::string_view reply : each) EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 OK")) << reply.substr(0, 100);
    EXPECT_THAT(std::string(each[0]), testing::HasSubstr(R"("suc":0)"));
    EXPECT_TRUE(each[1].ends_with(ReadFile(ContentFolder() / "bundles" / "name_list").value()));
    EXPECT_TRUE(each[2].ends_with("Glintrove\n"));

    // A body too long to take is refused, and so is the rest of the connection. The server reads no more than the
    // head, so the send may be cut short by its close; the refusal has arrived before that.
    RawTlsPeer oversized(backend.HttpsPort(), {.timeout = 5s});
    ASSERT_TRUE(oversized.IsOpen());
    const std::string padding(600 * 1024, ' ');
    oversized.Send(
        fmt::format("POST /api/trade HTTP/1.1\r\nHost: glintrove\r\nContent-Length: {}\r\n\r\n{}"
                    "GET / HTTP/1.1\r\nHost: glintrove\r\n\r\n",
                    padding.size(), padding));
    const Steady::time_point sent = Steady::now();
    const std::string refusal = oversized.ReadToEnd();
    EXPECT_LT(Steady::now() - sent, 2s);
    EXPECT_THAT(refusal,
                testing::AllOf(testing::HasSubstr(R"("suc":0)"), testing::Not(testing::HasSubstr("Glintrove"))));
}

TEST(Backend, KeepsAConnectionLongerThanTheGameWaitsToUseItAgain) {
    // The game uses a kept connection again only within two seconds, so one silent for longer than that must still
    // be open: a close at that moment would cross the game's next request, which then never gets an answer.
    BackendProcess backend;
    RawTlsPeer peer(backend.HttpsPort(), {.timeout = 5s});
    const std::string request = "GET / HTTP/1.1\r\nHost: glintrove\r\n\r\n";
    ASSERT_TRUE(peer.Send(request));
    ASSERT_TRUE(peer.ReadReply());
    std::this_thread::sleep_for(2500ms);
    ASSERT_TRUE(peer.Send(request));
    const std::optional<std::string> reply = peer.ReadReply();
    ASSERT_TRUE(reply) << "the connection was closed after its silence";
    EXPECT_TRUE(reply->ends_with("Glintrove\n"));
}

TEST(Backend, AnswersOneRangeOfABundle) {
    BackendProcess backend;
    httplib::Client client = ClientOf(backend);
    const std::string whole = ReadFile(ContentFolder() / "bundles" / "name_list").value();
    const std::string size = std::to_string(whole.size()), last = std::to_string(whole.size() - 1);
    struct Case {
        std::string range;
        int status;
        std::string body;
        std::string contentRange;
    };
    for (const Case& asked : std::vector<Case>{
             {"bytes=0-9", 206, whole.substr(0, 10), "bytes 0-9/" + size},
             {"bytes=10-", 206, whole.substr(10), fmt::format("bytes 10-{}/{}", last, size)},
             {"bytes=-5", 206, whole.substr(whole.size() - 5),
              fmt::format("bytes {}-{}/{}", whole.size() - 5, last, size)},
             {"bytes=10-99999999", 206, whole.substr(10), fmt::format("bytes 10-{}/{}", last, size)},
             {"bytes=0-0,5-9", 200, whole, ""},
             {"bytes=0-,0-", 200, whole, ""},
             {"bytes=" + size + "-", 416, "", "bytes */" + size},
             {"bytes=99999999-", 416, "", "bytes */" + size},
             {"bytes=-0", 416, "", "bytes */" + size},
         }) {
        const auto reply = client.Get("/assets/name_list", {{"Range", asked.range}});
        ASSERT_TRUE(reply) << asked.range;
        EXPECT_EQ(reply->status, asked.status) << asked.range;
        EXPECT_EQ(reply->body, asked.body) << asked.range;
        EXPECT_EQ(reply->get_header_value("Content-Range"), asked.contentRange) << asked.range;
    }
}

TEST(Backend, AnswersAShortRequestForManyRangesWithOneBundleAtMost) {
    BackendProcess backend;
    const uint16_t port = backend.HttpsPort();
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "bundles")) {
        if (largest.empty() || entry.file_size() > std::filesystem::file_size(largest)) largest = entry.path();
    }
    const size_t bundleBytes = std::filesystem::file_size(largest);
    std::string ranges = "bytes=0-";
    while (ranges.size() < 300) ranges += ",0-";
    const std::string request = fmt::format("GET /assets/{} HTTP/1.1\r\nHost: glintrove\r\nRange: {}\r\n\r\n",
                                            largest.filename().string(), ranges);

    constexpr size_t ATTACKERS = 4, READ_LIMIT = 64 << 20;
    const double before = MemoryMib(backend.ProcessId(), "VmRSS");
    std::vector<size_t> received(ATTACKERS);
    {
        std::vector<std::jthread> attackers;
        for (size_t attacker = 0; attacker < ATTACKERS; ++attacker) {
            attackers.emplace_back([&, attacker] {
                RawTlsPeer peer(port, {.timeout = 5s});
                if (peer.IsOpen() && peer.Send(request)) received[attacker] = peer.Drain(READ_LIMIT);
            });
        }
    }
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} requests of {} bytes for {} ranges of a {}-byte bundle: replies of {} bytes each (read up to {}); "
        "the backend's memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        ATTACKERS, request.size(), std::ranges::count(ranges, ',') + 1, bundleBytes, fmt::join(received, ", "),
        READ_LIMIT, before, peak);
    for (const size_t bytes : received) {
        EXPECT_GT(bytes, bundleBytes);
        EXPECT_LT(bytes, bundleBytes + 4096);
    }
    EXPECT_LT(peak - before, 32);
}

TEST(Backend, AnswersOthersWhileSlowPeersDripTheirRequestsAndEndsThoseAtADeadline) {
    // More than the server ever had threads for connections.
    constexpr size_t SLOW_PEERS = 170;
    BackendProcess backend;
    const uint16_t port = backend.HttpsPort();
    std::vector<std::unique_ptr<RawTlsPeer>> peers;
    // Half of them drip a header, the other half a body.
    const std::array<std::string_view, 2> starts = {"GET / HTTP/1.1\r\nHost: glintrove\r\nX-Slow: ",
                                                    "POST /api/trade HTTP/1.1\r\nHost: glintrove\r\nContent-Type: "
                                                    "application/json\r\nContent-Length: 1000\r\n\r\n{"};
    for (size_t count = 0; count < SLOW_PEERS; ++count) {
        auto peer = std::make_unique<RawTlsPeer>(port, PeerOptions{.timeout = 1s});
        if (peer->IsOpen() && peer->Send(starts[count % 2])) peers.push_back(std::move(peer));
    }
    const Steady::time_point start = Steady::now();
    std::atomic<size_t> ended = 0;
    std::jthread dripping([&] {
        std::vector<bool> isEnded(peers.size());
        for (; ended < peers.size() && Steady::now() < start + 10s; std::this_thread::sleep_for(1s)) {
            for (size_t index = 0; index < peers.size(); ++index) {
                if (!isEnded[index] && (isEnded[index] = peers[index]->IsEnded() || !peers[index]->Send("a"))) ++ended;
            }
        }
    });

    httplib::Client client = ClientOf(backend);
    client.set_read_timeout(30s);
    const auto reply = client.Get("/");
    const auto waited = std::chrono::duration<double, std::milli>(Steady::now() - start);
    dripping.join();
    const auto cutOff = std::chrono::duration<double>(Steady::now() - start);
    fmt::print("{} slow peers: a normal request waited {:.1f} ms; {} of them were cut off after {:.1f} s\n",
               peers.size(), waited.count(), ended.load(), cutOff.count());
    EXPECT_GE(peers.size(), SLOW_PEERS - 10);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(waited, 1s);
    EXPECT_EQ(ended, peers.size());
}

TEST(Backend, KeepsItsLogShortWhateverAPeerRepeats) {
    constexpr int CALLS = 2000;
    BackendProcess backend;
    httplib::Client client = ClientOf(backend);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const Steady::time_point start = Steady::now();
    for (int call = 0; call < CALLS; ++call) {
        ASSERT_TRUE(client.Post("/api/trade", {{"cs", "forged"}}, R"({"client_ts": 1})", "application/json"));
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    const std::string log = ReadFile(backend.Folder().LogFile()).value_or("");
    const auto lines = std::ranges::count(log, '\n');
    fmt::print("{} refused calls in {:.1f} s wrote {} lines of log\n", CALLS, seconds, lines);
    EXPECT_LT(lines, 40 + 2 * seconds);
    EXPECT_THAT(log, testing::HasSubstr("Refused trade"));
}

/// Whether a packet of that kind arrives on the link in time.
template <class Kind>
bool Arrives(RoomLink& link) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        for (const std::string& bytes : link.Receive().packets) {
            if (const auto packet = DecodePacket(bytes); packet && std::holds_alternative<Kind>(*packet)) return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

TEST(Backend, AMasterSeatsAnotherPlayerOnlyAsThatPlayerChoseInTheMastersRoom) {
    BackendProcess backend;
    const TestAccount master = backend.AddAccount(), victim = backend.AddAccount(), outsider = backend.AddAccount();
    const std::string address = json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    const auto hello = [&](const TestAccount& who) {
        const json reply = backend.Call(who, "room_ticket", json::object());
        const std::string id = std::to_string(who.id);
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    };
    const auto start = [&](const TestAccount& caller, const json& powerUps) {
        const json seats = {{{"user_id", caller.id}, {"character", "sprig"}, {"power_up_list", json::array()}},
                            {{"user_id", victim.id}, {"character", "sprig"}, {"power_up_list", powerUps}}};
        return backend.Call(caller, "game_start", {{"type", "normal"}, {"user_game_info", seats}})["suc"];
    };
    const Balances before = backend.BalancesOf(victim);
    EXPECT_EQ(start(master, {"PupA001"}), 0) << "no room holds both";

    // The victim joins the master's room and chooses one power-up there, as its game does.
    RoomLink host(address), guest(address);
    host.Send(hello(master));
    host.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(host));
    guest.Send(hello(victim));
    guest.Send(EncodePacket(packet::JoinRoom{"room"}));
    ASSERT_TRUE(Arrives<packet::Joined>(guest));
    const NetValues statement = {std::string("Victim"),
                                 std::to_string(victim.id),
                                 std::string("sprig"),
                                 0,
                                 std::vector<int32_t>{},
                                 std::vector<std::string>{"PupA001"},
                                 1};
    guest.Send(EncodePacket(packet::Message{MessageTarget::Master, {1, "SendSelfToMasterClient", statement, 0}}));
    ASSERT_TRUE(Arrives<packet::Message>(host));

    EXPECT_EQ(start(master, {"PupA001", "PupA002"}), 0);
    EXPECT_EQ(start(outsider, {"PupA001"}), 0);
    EXPECT_EQ(backend.BalancesOf(victim), before);
    EXPECT_EQ(start(master, {"PupA001"}), 1);
    EXPECT_EQ(start(master, {"PupA001"}), 0) << "a choice seats its player once";
    const Balances charged = backend.BalancesOf(victim);
    EXPECT_EQ(charged.powerUps.at("PupA001"), before.powerUps.at("PupA001") - 1);
    EXPECT_EQ(charged.powerUps.at("PupA002"), before.powerUps.at("PupA002"));
}

TEST(Backend, OnlyTheMasterOfTheMatchsRoomSettlesItAndANewMasterOnceTheOldOneLeft) {
    BackendProcess backend;
    const TestAccount master = backend.AddAccount(), guest = backend.AddAccount();
    const std::string address = json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"];
    const auto hello = [&](const TestAccount& who) {
        const json reply = backend.Call(who, "room_ticket", json::object());
        const std::string id = std::to_string(who.id);
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    };
    const auto enter = [&](RoomLink& link, const TestAccount& who, const Packet& entry) {
        link.Send(hello(who));
        link.Send(EncodePacket(entry));
        return Arrives<packet::Joined>(link);
    };
    RoomLink host(address), seated(address), elsewhere(address);
    ASSERT_TRUE(enter(host, master, packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(enter(seated, guest, packet::JoinRoom{"room"}));
    const NetValues statement = {std::string("Guest"),
                                 std::to_string(guest.id),
                                 std::string("sprig"),
                                 0,
                                 std::vector<int32_t>{},
                                 std::vector<std::string>{},
                                 1};
    seated.Send(EncodePacket(packet::Message{MessageTarget::Master, {1, "SendSelfToMasterClient", statement, 0}}));
    ASSERT_TRUE(Arrives<packet::Message>(host));
    // The guest is the master of a room of its own too.
    ASSERT_TRUE(enter(elsewhere, guest, packet::CreateRoom{"own", {}, {}}));

    const auto seat = [](const TestAccount& who, int rank, int score) {
        return json{{"user_id", who.id},      {"character", "sprig"}, {"power_up_list", json::array()},
                    {"rank", rank},           {"score", score},       {"solve", 6},
                    {"quick_solve", 2},       {"combo", 3},           {"fault", 1},
                    {"average_solve_time", 2}};
    };
    json match = {{"type", "normal"}, {"user_game_info", {seat(master, 2, 100), seat(guest, 1, 100)}}};
    const json started = backend.Call(master, "game_start", match);
    ASSERT_EQ(started["suc"], 1) << started.dump();
    match.update(started["response"]);
    const Balances masterBefore = backend.BalancesOf(master), guestBefore = backend.BalancesOf(guest);

    json forged = match;
    forged["user_game_info"] = {seat(master, 2, 0), seat(guest, 1, 1'000'000)};
    const json refused = backend.Call(guest, "game_end", forged);
    EXPECT_EQ(refused["suc"], 0);
    EXPECT_EQ(refused["error"]["msg"], "error_bad_request");
    EXPECT_EQ(backend.Call(guest, "game_reward", match)["error"]["msg"], "error_not_ready") << "nothing was settled";
    EXPECT_EQ(backend.BalancesOf(guest), guestBefore);
    EXPECT_EQ(backend.BalancesOf(master), masterBefore);

    // The master leaves, and the guest reports in its place.
    host.Send(EncodePacket(packet::LeaveRoom{}));
    ASSERT_TRUE(Arrives<packet::PlayerLeft>(seated));
    EXPECT_EQ(backend.Call(master, "game_end", match)["error"]["msg"], "error_bad_request");
    const json settled = backend.Call(guest, "game_end", match);
    ASSERT_EQ(settled["suc"], 1) << settled.dump();
    EXPECT_EQ(backend.Call(master, "game_end", forged)["response"], settled["response"]) << "the first report counts";
    EXPECT_EQ(backend.Record(guest, "user_game_stat")["max_score"], 100);
    EXPECT_GT(backend.BalancesOf(guest).coins, guestBefore.coins);
}

/// Hellos of one account, each with a ticket of its own.
class RoomVisitor {
public:
    explicit RoomVisitor(const BackendProcess& backend)
        : backend(backend),
          account(const_cast<BackendProcess&>(backend).AddAccount()),
          address(json::parse(ReadFile(backend.SettingsFile()).value())["ROOM_SERVER_ADDRESS"]) {}

    std::string Hello() const {
        const std::string id = std::to_string(account.id);
        const json reply = backend.Call(account, "room_ticket", json::object());
        return EncodePacket(packet::Hello{"app", "1", id, id, reply["response"]["ticket"]});
    }

    const BackendProcess& backend;
    const TestAccount account;
    const std::string address;
};

TEST(Backend, CountsWhatARoomHoldsInMemoryNotOnTheWire) {
    constexpr size_t PEERS = 100, LISTS = 15, TEXTS = 8192;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    const double before = MemoryMib(backend.ProcessId(), "VmRSS");
    std::vector<std::unique_ptr<RoomLink>> peers;
    // Each in a room of its own, with lists of empty texts: a byte each on the wire.
    for (size_t index = 0; index < PEERS; ++index) {
        auto& peer = peers.emplace_back(std::make_unique<RoomLink>(visitor.address));
        peer->Send(visitor.Hello());
        ASSERT_TRUE(Arrives<packet::Welcome>(*peer));
        peer->Send(EncodePacket(packet::CreateRoom{fmt::format("room{}", index), {}, {}}));
        for (size_t list = 0; list < LISTS; ++list) {
            const NetProperties write = {{fmt::format("list{}", list), std::vector<std::string>(TEXTS)}};
            peer->Send(EncodePacket(packet::SetRoomProperties{write}));
        }
        peer->Send(EncodePacket(packet::SetRoomProperties{{{"done", true}}}));
    }
    size_t answered = 0;
    for (auto& peer : peers) {
        const auto deadline = Steady::now() + 20s;
        bool isAnswered = false;
        for (; !isAnswered && Steady::now() < deadline; std::this_thread::sleep_for(1ms)) {
            const RoomLink::Arrivals arrivals = peer->Receive();
            for (const std::string& bytes : arrivals.packets) {
                const auto packet = DecodePacket(bytes);
                const auto* write = packet ? std::get_if<packet::SetRoomProperties>(&*packet) : nullptr;
                isAnswered |= write && write->changes.contains("done");
            }
            isAnswered |= arrivals.end.has_value();
        }
        answered += isAnswered;
    }
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} peers each wrote {} lists of {} empty texts in a room of its own ({} answered); the backend's "
        "memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        PEERS, LISTS, TEXTS, answered, before, peak);
    EXPECT_EQ(answered, PEERS);
    EXPECT_LT(peak - before, 64);
}

#if defined(__SANITIZE_ADDRESS__)
/// The address checker holds on to what is freed for a while, so the backend's memory tells nothing of what it keeps.
constexpr bool IS_MEMORY_TOLD = false;
#else
constexpr bool IS_MEMORY_TOLD = true;
#endif

/// A member that speaks ENet itself. It joins a room, and then takes in what arrives only when told to: it may take
/// it slowly, or not at all.
class RawMember {
public:
    /// `incomingBandwidth`, in bytes a second, is what ENet tells the service that the member takes; 0 is no limit.
    RawMember(const std::string& address, uint32_t incomingBandwidth = 0) {
        ENetAddress target{};
        const auto colon = address.rfind(':');
        enet_address_set_host(&target, address.substr(0, colon).c_str());
        target.port = static_cast<uint16_t>(std::stoi(address.substr(colon + 1)));
        host = enet_host_create(nullptr, 1, 1, incomingBandwidth, 0);
        peer = enet_host_connect(host, &target, 1, 0);
    }
    ~RawMember() { enet_host_destroy(host); }
    RawMember(const RawMember&) = delete;
    RawMember& operator=(const RawMember&) = delete;

    /// Says Hello and joins `room`; false when that fails or takes too long.
    bool Join(const std::string& hello, const std::string& room) {
        for (const auto deadline = Steady::now() + 10s; Steady::now() < deadline;) {
            ENetEvent event{};
            if (enet_host_service(host, &event, 10) <= 0) continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return false;
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                for (const std::string& bytes : {hello, EncodePacket(packet::JoinRoom{room})}) {
                    enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
                }
            }
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            const auto packet =
                DecodePacket({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
            if (packet && std::holds_alternative<packet::Joined>(*packet)) return true;
        }
        return false;
    }

    /// Takes in what has arrived, and acknowledges it; false once the connection has ended.
    bool Take() {
        ENetEvent event{};
        while (enet_host_service(host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                taken += event.packet->dataLength;
                enet_packet_destroy(event.packet);
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                isLetGo = event.data == GOODBYE;
                return false;
            }
        }
        return true;
    }

    size_t taken = 0;
    /// Whether the service closed the connection, rather than ENet's timeout.
    bool isLetGo = false;

private:
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
};

size_t MessagesIn(const RoomLink::Arrivals& arrivals) {
    return std::ranges::count_if(arrivals.packets, [](const std::string& bytes) {
        const auto packet = DecodePacket(bytes);
        return packet && std::holds_alternative<packet::Message>(*packet);
    });
}

TEST(Backend, LetsAMemberGoThatTakesItsPacketsSlowlyAndTheOthersGoOn) {
    constexpr auto FEEDING = 120s;
    constexpr size_t MESSAGE_BYTES = 20'000, MESSAGES_PER_SECOND = 100;
    // The slow member tells the service that it takes little, and takes in what has come only every 200 ms: often
    // enough that it never falls silent, while what is sent to it piles up.
    constexpr uint32_t SLOW_BYTES_PER_SECOND = 8 << 10;
    constexpr auto TAKING_INTERVAL = 200ms;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    RoomLink sender(visitor.address), reader(visitor.address);
    sender.Send(visitor.Hello());
    sender.Send(EncodePacket(packet::CreateRoom{"room", {}, {}}));
    ASSERT_TRUE(Arrives<packet::Joined>(sender));
    reader.Send(visitor.Hello());
    reader.Send(EncodePacket(packet::JoinRoom{"room"}));
    ASSERT_TRUE(Arrives<packet::Joined>(reader));
    auto slow = std::make_unique<RawMember>(visitor.address, SLOW_BYTES_PER_SECOND);
    ASSERT_TRUE(slow->Join(visitor.Hello(), "room"));

    const double before = MemoryMib(backend.ProcessId(), "VmRSS");
    const std::string message =
        EncodePacket(packet::Message{MessageTarget::Others, {1, "Feed", {std::string(MESSAGE_BYTES, 'f')}, 0}});
    size_t sent = 0, read = 0, letGo = 0, ended = 0, slowTook = 0;
    std::optional<DisconnectCause> end;
    const Steady::time_point start = Steady::now();
    for (Steady::time_point next = start, nextTake = start;
         Steady::now() < start + FEEDING &&
         !(IS_MEMORY_TOLD && MemoryMib(backend.ProcessId(), "VmRSS") - before >= 64) && !end;) {
        for (; next < Steady::now(); next += 1000ms / MESSAGES_PER_SECOND, ++sent) sender.Send(message);
        const RoomLink::Arrivals arrivals = reader.Receive();
        read += MessagesIn(arrivals);
        end = arrivals.end ? arrivals.end : sender.Receive().end;
        if (Steady::now() >= nextTake) {
            nextTake = Steady::now() + TAKING_INTERVAL;
            if (!slow->Take()) {
                letGo += slow->isLetGo;
                ++ended;
                slowTook += slow->taken;
                slow = std::make_unique<RawMember>(visitor.address, SLOW_BYTES_PER_SECOND);
                ASSERT_TRUE(slow->Join(visitor.Hello(), "room"));
            }
        }
        std::this_thread::sleep_for(10ms);
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    slowTook += slow->taken;
    sender.Send(EncodePacket(packet::Message{MessageTarget::Others, {1, "Last", {}, 0}}));
    for (const auto deadline = Steady::now() + 20s; read < sent + 1 && Steady::now() < deadline;) {
        read += MessagesIn(reader.Receive());
        slow->Take();
        std::this_thread::sleep_for(1ms);
    }
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} messages of {} bytes in {:.0f} s, {} read by the other member; the slow member took {:.0f} kB/s and was "
        "let go {} times of {}; the backend's memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        sent, MESSAGE_BYTES, seconds, read, slowTook / seconds / 1000, letGo, ended, before, peak);
    EXPECT_GE(seconds, std::chrono::duration<double>(FEEDING).count());
    if (IS_MEMORY_TOLD) {
        EXPECT_LT(peak - before, 64);
    }
    EXPECT_FALSE(end) << "the sender and the other member stay";
    EXPECT_EQ(read, sent + 1) << "the other member gets every message";
    EXPECT_GT(letGo, 0U);
}

TEST(Backend, LetsMembersGoThatStoppedReadingAndTheSendersGoOn) {
    constexpr size_t SENDERS = 4, STOPPED = 12, MESSAGE_BYTES = 20'000, MESSAGES_PER_SECOND = 50;
    constexpr auto FEEDING = 3s;
    BackendProcess backend;
    const RoomVisitor visitor(backend);
    std::vector<std::unique_ptr<RoomLink>> senders;
    for (size_t index = 0; index < SENDERS; ++index) {
        auto& sender = senders.emplace_back(std::make_unique<RoomLink>(visitor.address));
        sender->Send(visitor.Hello());
        sender->Send(EncodePacket(index == 0 ? Packet(packet::CreateRoom{"room", {}, {}}) : packet::JoinRoom{"room"}));
        ASSERT_TRUE(Arrives<packet::Joined>(*sender));
    }
    std::vector<std::unique_ptr<RawMember>> stopped;
    for (size_t index = 0; index < STOPPED; ++index) {
        ASSERT_TRUE(stopped.emplace_back(std::make_unique<RawMember>(visitor.address))->Join(visitor.Hello(), "room"));
    }

    const double before = MemoryMib(backend.ProcessId(), "VmRSS");
    const std::string message =
        EncodePacket(packet::Message{MessageTarget::Others, {1, "Feed", {std::string(MESSAGE_BYTES, 'f')}, 0}});
    size_t sent = 0;
    std::optional<DisconnectCause> end;
    const Steady::time_point start = Steady::now();
    for (Steady::time_point next = start; Steady::now() < start + FEEDING && !end;) {
        for (; next < Steady::now(); next += 1000ms / MESSAGES_PER_SECOND, ++sent) {
            for (auto& sender : senders) sender->Send(message);
        }
        for (auto& sender : senders) {
            if (const auto ended = sender->Receive().end) end = ended;
        }
        std::this_thread::sleep_for(10ms);
    }
    senders[0]->Send(EncodePacket(packet::Message{MessageTarget::Others, {1, "Last", {}, 0}}));
    ASSERT_TRUE(Arrives<packet::Message>(*senders[1]));
    const double peak = MemoryMib(backend.ProcessId(), "VmHWM");
    fmt::print(
        "{} senders each sent {} messages of {} bytes in {} s to {} members that stopped reading; the backend's "
        "memory went from {:.1f} MiB to a peak of {:.1f} MiB\n",
        SENDERS, sent, MESSAGE_BYTES, FEEDING.count(), STOPPED, before, peak);
    if (IS_MEMORY_TOLD) {
        EXPECT_LT(peak - before, 64);
    }
    EXPECT_FALSE(end) << "the senders stay";
}

TEST(Backend, KilledAmidPurchasesItKeepsEveryAcknowledgedOneAndNoHalfOne) {
    // A trade changes the account alone; a receipt also marks its order as paid.
    constexpr int64_t PRICE = 50, COINS = 1000, RECEIPT_GEMS = 100, BUYERS = 3;
    BackendProcess backend;
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const std::optional<std::string> settings = ReadFile(backend.SettingsFile());
    const std::string storeKey = json::parse(settings.value())["STORE_SIGNING_KEY"];
    const auto receipt = [&](int order) {
        const std::string text = json{{"orderId", std::to_string(order)}, {"productId", "glintrove.gems_1"}}.dump();
        return json{{"iap_product_key", "gems_1"}, {"receipt", text}, {"signature", HmacSha256Hex(storeKey, text)}};
    };

    std::atomic<int64_t> acknowledgedTrades = 0;
    std::atomic<int> orders = 0;
    std::mutex paying;
    std::set<int> acknowledgedOrders;
    std::vector<std::jthread> buyers;
    buyers.reserve(BUYERS);
    for (int buyer = 0; buyer < BUYERS; ++buyer) {
        buyers.emplace_back([&] {
            BackendClient client(backend.SettingsFile());
            for (bool isPaid = true; isPaid;) {
                const int order = orders++;
                if ((isPaid = client.Call(account, "iap_verify", receipt(order))["suc"] == 1)) {
                    const std::lock_guard lock(paying);
                    acknowledgedOrders.insert(order);
                }
                if (isPaid && (isPaid = client.Call(account, "trade", {{"trade_product_key", "coins_1"}})["suc"] == 1))
                    ++acknowledgedTrades;
            }
        });
    }
    for (int waited = 0; acknowledgedTrades < 10 && waited < 60'000; ++waited) std::this_thread::sleep_for(1ms);
    backend.Kill();
    buyers.clear();
    backend.Start();

    // An order whose reply never came may pay now, but only if the backend has no trace of it.
    BackendClient client(backend.SettingsFile());
    for (int order = 0; order < orders; ++order) {
        const bool paysNow = client.Call(account, "iap_verify", receipt(order))["suc"] == 1;
        EXPECT_FALSE(paysNow && acknowledgedOrders.contains(order)) << order;
    }
    const Balances after = backend.BalancesOf(account);
    const int64_t bought = (after.coins - before.coins) / COINS;
    EXPECT_EQ(after.gems, before.gems - bought * PRICE + orders * RECEIPT_GEMS);
    EXPECT_GE(bought, std::max<int64_t>(acknowledgedTrades, 10));
    EXPECT_LE(bought, acknowledgedTrades + BUYERS);
    EXPECT_EQ(ReadFile(backend.SettingsFile()), settings);
}

TEST(LocalBackend, IsSharedByWindowsAndEndsAfterTheLast) {
    const TempFolder home;
    const BackendFolder folder{home / "backend"};
    std::optional<LocalBackend> first, second;
    {
        const std::jthread other([&] { first.emplace(folder.path); });
        second.emplace(folder.path);
    }
    first.reset();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(BackendClient(second->SettingsFile()).Call({}, "data_get", {{"data", {{"initial", ""}}}})["suc"], 1);

    second.reset();
    FileLock::Wait(folder.OwnerLock(), FileLock::Kind::Shared);
    EXPECT_FALSE(folder.IsServed());
}

}  // namespace
}  // namespace glintrove
