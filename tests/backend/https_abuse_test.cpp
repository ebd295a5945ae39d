#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "backend/api/game_api.h"
#include "platform/files.h"
#include "support/backend_process.h"
#include "support/raw_peers.h"

// Each test sets one kind of hostile peer on the backend's HTTPS side and makes normal calls meanwhile, as a game
// does, on connections of their own. The peers speak from 127.0.0.2 and beyond, which stand for other machines.
namespace glintrove {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The many connections of an attack need more open files than a process may have at first.
void AllowManyConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// The backend, an account on it, and the signed calls that the account's game makes.
class Target {
public:
    Target() : account(backend.AddAccount()) {
        const json settings = json::parse(ReadFile(backend.SettingsFile()).value());
        signing = {settings["RPC_TS_DIFF"], settings["RPC_SA"]};
    }

    /// A signed call that the backend accepts: its head and its body, to be sent in separate records.
    std::pair<std::string, std::string> Call() const {
        const int64_t now = std::time(nullptr);
        const std::string body = json{
            {"data", {{"status", ""}}},
            {"user_id", account.id},
            {"user_token", account.token},
            {"client_ts", now}}.dump();
        return {fmt::format("POST /api/data_get HTTP/1.1\r\nHost: glintrove\r\nContent-Type: application/json\r\n"
                            "cs: {}\r\nContent-Length: {}\r\n\r\n",
                            signing.Sign(body, now), body.size()),
                body};
    }

    /// Makes a call on a connection of its own, head and body in separate records: whether the backend answered it.
    bool Answers(const PeerOptions& options = {}) const {
        RawTlsPeer peer(backend.HttpsPort(), options);
        const auto [head, body] = Call();
        // Each part in a moment of its own, as from a client that forms its request after the handshake and sends
        // the body once it has written the head.
        for (const std::string& part : {head, body}) {
            std::this_thread::sleep_for(1ms);
            if (!peer.IsOpen() || !peer.Send(part)) return false;
        }
        const std::optional<std::string> reply = peer.ReadReply();
        return reply && reply->starts_with("HTTP/1.1 200") && reply->find(R"("suc":1)") != std::string::npos;
    }

    uint16_t Port() const { return backend.HttpsPort(); }
    int ProcessId() const { return backend.ProcessId(); }

private:
    BackendProcess backend;
    TestAccount account;
    backend::SigningValues signing;
};

/// Normal calls one after another, each on a new connection, while an attack goes on.
struct Probe {
    Milliseconds slowest{0};
    size_t calls = 0, unanswered = 0;

    std::string Figures() const {
        return fmt::format("{} normal calls, {} unanswered, the slowest took {:.1f} ms", calls, unanswered,
                           slowest.count());
    }
};

/// Probes until the attack sets `isOver`, or for `longest` at most.
Probe ProbeDuring(const Target& target, std::chrono::seconds longest, const std::atomic<bool>& isOver) {
    Probe probe;
    for (const Steady::time_point end = Steady::now() + longest; !isOver && Steady::now() < end;) {
        const Steady::time_point start = Steady::now();
        const bool isAnswered = target.Answers({.timeout = 10s});
        probe.slowest = std::max<Milliseconds>(probe.slowest, Steady::now() - start);
        ++probe.calls;
        probe.unanswered += isAnswered ? 0 : 1;
        std::this_thread::sleep_for(20ms);
    }
    return probe;
}

TEST(BackendUnderAttack, AnswersEveryCallWhileOtherPeersDropTheirSockets) {
    constexpr size_t CALLS = 1500, AT_ONCE = 30, VANISHERS = 8;
    Target target;
    std::atomic<bool> isOver = false;
    std::atomic<size_t> vanished = 0;
    std::vector<std::jthread> vanishers;
    for (size_t index = 0; index < VANISHERS; ++index) {
        vanishers.emplace_back([&, index] {
            // Each makes a call and takes its reply, then drops its socket without TLS's close notification.
            for (size_t round = index; !isOver; ++round) {
                RawTlsPeer peer(target.Port(), {.tlsVersion = round % 2 == 0 ? TLS1_2_VERSION : 0});
                const auto [head, body] = target.Call();
                if (peer.Send(head + body) && peer.ReadReply()) ++vanished;
            }
        });
    }

    for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        std::atomic<size_t> unanswered = 0;
        // In bursts, which also end together.
        for (size_t burst = 0; burst < CALLS / AT_ONCE; ++burst) {
            std::vector<std::jthread> callers;
            for (size_t caller = 0; caller < AT_ONCE; ++caller)
                callers.emplace_back([&] { unanswered += target.Answers({.tlsVersion = version}) ? 0 : 1; });
        }
        fmt::print("{} signed calls over {}, {} at a time, each on a new connection: {} unanswered\n", CALLS,
                   version == TLS1_2_VERSION ? "TLS 1.2" : "TLS 1.3", AT_ONCE, unanswered.load());
        EXPECT_EQ(unanswered, 0U) << (version == TLS1_2_VERSION ? "TLS 1.2" : "TLS 1.3");
    }
    isOver = true;
    vanishers.clear();
    fmt::print("meanwhile {} other calls ended with their sockets dropped\n", vanished.load());
}

TEST(BackendUnderAttack, AnswersOthersWhileOnePeerSendsItsRequestOneByteARecord) {
    Target target;
    std::atomic<bool> isOver = false;
    std::jthread attacker([&] {
        RawTlsPeer peer(target.Port(), {.from = "127.0.0.2", .timeout = 20s});
        std::string head = "POST /api/data_get HTTP/1.1\r\nHost: glintrove\r\nTransfer-Encoding: chunked\r\nX-Pad: ";
        head.append(64 * 1024 - 200 - head.size(), 'a');
        head += "\r\n\r\n";
        std::string body;
        while (body.size() < 200'000) body += "1\r\n{\r\n";
        peer.SendInRecords(head, 1);
        peer.SendInRecords(body, 1);
        peer.Drain(1 << 20);
        isOver = true;
    });
    const Probe probe = ProbeDuring(target, 60s, isOver);
    attacker.join();
    fmt::print("while a peer sent a 64 KiB head and a 200,000-byte chunked body a byte a record: {}\n",
               probe.Figures());
    EXPECT_GE(probe.calls, 3U);
    EXPECT_EQ(probe.unanswered, 0U);
    EXPECT_LT(probe.slowest, 100ms);
}

TEST(BackendUnderAttack, AnswersOthersWhileOneAddressHoldsThousandsOfIdleConnections) {
    constexpr size_t IDLE = 2000;
    AllowManyConnections();
    Target target;
    std::atomic<bool> isOver = false, isFull = false;
    std::atomic<size_t> reopened = 0;
    std::jthread holder([&] {
        const PeerOptions options{.from = "127.0.0.2", .timeout = 1s};
        std::vector<std::unique_ptr<RawTcpPeer>> peers;
        while (peers.size() < IDLE && !isOver) peers.push_back(std::make_unique<RawTcpPeer>(target.Port(), options));
        isFull = true;
        while (!isOver) {
            for (auto& peer : peers) {
                if (isOver) break;
                if (!peer->IsOpen() || peer->HasHeardBack()) {
                    peer = std::make_unique<RawTcpPeer>(target.Port(), options);
                    ++reopened;
                }
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    while (!isFull) std::this_thread::sleep_for(10ms);
    const Probe probe = ProbeDuring(target, 5s, isOver);
    isOver = true;
    holder.join();
    fmt::print("while another address held {} idle connections and reopened {} that were closed: {}\n", IDLE,
               reopened.load(), probe.Figures());
    EXPECT_EQ(probe.unanswered, 0U);
    EXPECT_LT(probe.slowest, 100ms);
}

TEST(BackendUnderAttack, AnswersOthersWhilePeersTrickleTheBodiesTheyAskedLeaveFor) {
    constexpr size_t PEERS = 100, BODY_BYTES = 4000;
    Target target;
    std::atomic<bool> isOver = false;
    std::atomic<size_t> started = 0;
    std::jthread tricklers([&] {
        std::vector<std::unique_ptr<RawTlsPeer>> peers;
        for (size_t index = 0; index < PEERS && !isOver; ++index) {
            auto peer = std::make_unique<RawTlsPeer>(target.Port(), PeerOptions{.from = "127.0.0.2", .timeout = 1s});
            if (peer->IsOpen() &&
                peer->Send(fmt::format("POST /api/data_get HTTP/1.1\r\nHost: glintrove\r\nExpect: 100-continue\r\n"
                                       "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n",
                                       BODY_BYTES))) {
                peers.push_back(std::move(peer));
                ++started;
            }
        }
        for (size_t sent = 0; !isOver && sent < BODY_BYTES; sent += 10) {
            for (auto& peer : peers) peer->Send(std::string(10, ' '));
            std::this_thread::sleep_for(100ms);
        }
    });
    while (started < PEERS / 2) std::this_thread::sleep_for(10ms);
    const Probe probe = ProbeDuring(target, 4s, isOver);
    isOver = true;
    tricklers.join();
    fmt::print("while {} peers trickled bodies after 'Expect: 100-continue': {}\n", started.load(), probe.Figures());
    EXPECT_EQ(probe.unanswered, 0U);
    EXPECT_LT(probe.slowest, 100ms);
}

TEST(BackendUnderAttack, AnswersOthersWhileAnotherAddressFloodsClientHellos) {
    constexpr size_t IN_FLIGHT = 400;
    AllowManyConnections();
    Target target;
    const std::string hello = RawTlsPeer::ClientHello();
    std::atomic<bool> isOver = false, isFull = false;
    std::atomic<size_t> sent = 0;
    std::jthread flood([&] {
        const PeerOptions options{.from = "127.0.0.3", .timeout = 1s};
        const auto open = [&] {
            auto peer = std::make_unique<RawTcpPeer>(target.Port(), options);
            if (peer->Send(hello)) ++sent;
            return peer;
        };
        std::vector<std::unique_ptr<RawTcpPeer>> peers;
        while (peers.size() < IN_FLIGHT && !isOver) peers.push_back(open());
        isFull = true;
        while (!isOver) {
            for (auto& peer : peers) {
                if (!peer->IsOpen() || peer->HasHeardBack()) {
                    peer->Abort();
                    peer = open();
                }
            }
        }
    });
    while (!isFull) std::this_thread::sleep_for(10ms);
    const Probe probe = ProbeDuring(target, 4s, isOver);
    isOver = true;
    flood.join();
    fmt::print("while another address kept {} ClientHellos in flight, {} sent in all: {}\n", IN_FLIGHT, sent.load(),
               probe.Figures());
    EXPECT_EQ(probe.unanswered, 0U);
    EXPECT_LT(probe.slowest, 250ms);
}

TEST(BackendUnderAttack, HoldsItsMemoryWhatever1000PeersSend) {
    constexpr size_t PEERS = 1000, SENDERS = 100, ADDRESSES = 10, BODY_BYTES = 512 * 1024;
    AllowManyConnections();
    Target target;
    const double before = MemoryMib(target.ProcessId(), "VmRSS");
    // Each holds back the last byte of a body as long as the server takes.
    const std::string head = fmt::format(
        "POST /api/data_get HTTP/1.1\r\nHost: glintrove\r\nContent-Type: application/json\r\nContent-Length: "
        "{}\r\n\r\n",
        BODY_BYTES);
    const std::string body(BODY_BYTES - 1, ' ');
    std::mutex holding;
    std::vector<std::unique_ptr<RawTlsPeer>> peers;
    std::atomic<size_t> delivered = 0;
    {
        std::vector<std::jthread> senders;
        for (size_t sender = 0; sender < SENDERS; ++sender) {
            senders.emplace_back([&, sender] {
                for (size_t index = sender; index < PEERS; index += SENDERS) {
                    auto peer = std::make_unique<RawTlsPeer>(
                        target.Port(),
                        PeerOptions{.from = fmt::format("127.0.0.{}", 2 + index % ADDRESSES), .timeout = 1s});
                    if (peer->Send(head + body)) ++delivered;
                    const std::lock_guard lock(holding);
                    peers.push_back(std::move(peer));
                }
            });
        }
    }
    const double peak = MemoryMib(target.ProcessId(), "VmHWM");
    fmt::print(
        "{} peers from {} addresses each sent a {}-byte body but its last byte, {} of them whole: the backend went "
        "from {:.1f} MiB to a peak of {:.1f} MiB\n",
        PEERS, ADDRESSES, BODY_BYTES, delivered.load(), before, peak);
    EXPECT_LT(peak - before, 110);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak, 128);
#endif
}

}  // namespace
}  // namespace glintrove
