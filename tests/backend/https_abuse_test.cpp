#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/states/required_data.h"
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
    std::pair<std::string, std::string> Call(const std::string& method = "data_get",
                                             json arguments = {{"data", {{"status", ""}}}}) const {
        return CallOf(account, method, std::move(arguments));
    }

    /// The same call of another account's.
    std::pair<std::string, std::string> CallOf(const TestAccount& caller, const std::string& method,
                                               json arguments) const {
        const int64_t now = std::time(nullptr);
        arguments.update({{"user_id", caller.id}, {"user_token", caller.token}, {"client_ts", now}});
        const std::string body = arguments.dump();
        return {Head(method, body.size(), signing.Sign(body, now)), body};
    }

    static std::string Head(const std::string& method, size_t bodyBytes, const std::string& signature) {
        return fmt::format(
            "POST /api/{} HTTP/1.1\r\nHost: glintrove\r\nContent-Type: application/json\r\n"
            "cs: {}\r\nContent-Length: {}\r\n\r\n",
            method, signature, bodyBytes);
    }

    /// A new account, as a game makes one on its first start.
    TestAccount Register() const {
        const json reply = backend.Call({}, "user_register", {{"name", "Ann"}, {"language", "en"}});
        return {reply["response"]["user_id"], reply["response"]["user_token"]};
    }

    /// Makes a call on a connection of its own, head and body in separate records: whether the backend answered it.
    /// `onRequest`, if given, runs once the handshake is over, as the request is about to go.
    bool Answers(const PeerOptions& options = {}, bool isWrite = false,
                 const std::function<void()>& onRequest = {}) const {
        RawTlsPeer peer(backend.HttpsPort(), options);
        const auto [head, body] = isWrite ? Call("user_update_language", {{"language", "en"}}) : Call();
        if (onRequest) onRequest();
        // Each part in a moment of its own, as from a client that forms its request after the handshake and sends
        // the body once it has written the head.
        for (const std::string& part : {head, body}) {
            std::this_thread::sleep_for(1ms);
            if (!peer.IsOpen() || !peer.Send(part)) return false;
        }
        const std::optional<std::string> reply = peer.ReadReply();
        return reply && reply->starts_with("HTTP/1.1 200") && reply->find(R"("suc":1)") != std::string::npos;
    }

    /// The length of the reply to a request, as one peer reads it whole.
    size_t ReplySize(const std::string& request) const {
        RawTlsPeer peer(backend.HttpsPort(), {});
        const std::optional<std::string> reply = peer.Send(request) ? peer.ReadReply() : std::nullopt;
        return reply ? reply->size() - reply->find("\r\n\r\n") - 4 : 0;
    }

    uint16_t Port() const { return backend.HttpsPort(); }
    int ProcessId() const { return backend.ProcessId(); }
    BackendProcess& Backend() { return backend; }

private:
    BackendProcess backend;
    TestAccount account;
    backend::SigningValues signing;
};

/// Normal calls one after another, each on a new connection, while an attack goes on.
struct Probe {
    Milliseconds slowest{0};
    size_t calls = 0, unanswered = 0;
    std::vector<Milliseconds> times;
    /// For each call, how much of the attack the server served while the call waited, when that is counted.
    std::vector<size_t> servedMeanwhile;

    /// The time that `share` of the calls took at most.
    Milliseconds Quantile(double share) const {
        if (times.empty()) return Milliseconds::max();
        std::vector<Milliseconds> sorted = times;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
    }

    std::string Figures() const {
        return fmt::format("{} normal calls, {} unanswered, median {:.1f} ms, p95 {:.1f} ms, the slowest {:.1f} ms",
                           calls, unanswered, Quantile(0.5).count(), Quantile(0.95).count(), slowest.count());
    }
};

/// The processor time that a process has spent so far, on all its threads.
double ProcessorSeconds(int processId) {
    std::ifstream stat(fmt::format("/proc/{}/stat", processId));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in brackets and may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    // utime and stime, the 14th and 15th fields of the whole line.
    return static_cast<double>(std::stoll(values.at(11)) + std::stoll(values.at(12))) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Whether a reply is a call's success.
bool IsSuccess(const std::optional<std::string>& reply) {
    return reply && reply->find(R"("suc":1)") != std::string::npos;
}

/// What of an attack a probe counts as served meanwhile: from each call's handshake on, or from its request on.
struct Served {
    const std::atomic<size_t>* count = nullptr;
    bool isHandshakeCounted = true;
};

/// Probes until the attack sets `isOver`, or for `longest` at most, with calls that read or that write.
Probe ProbeDuring(const Target& target, std::chrono::seconds longest, const std::atomic<bool>& isOver,
                  bool isWrite = false, Served served = {}) {
    Probe probe;
    for (const Steady::time_point end = Steady::now() + longest; !isOver && Steady::now() < end;) {
        const Steady::time_point start = Steady::now();
        size_t servedBefore = served.count ? served.count->load() : 0;
        const bool isAnswered = target.Answers({.timeout = 10s}, isWrite, [&] {
            if (served.count && !served.isHandshakeCounted) servedBefore = served.count->load();
        });
        probe.times.push_back(Steady::now() - start);
        if (served.count) probe.servedMeanwhile.push_back(*served.count - servedBefore);
        probe.slowest = std::max(probe.slowest, probe.times.back());
        ++probe.calls;
        probe.unanswered += isAnswered ? 0 : 1;
        std::this_thread::sleep_for(20ms);
    }
    return probe;
}

/// Normal calls on the same server before any attack: a busy machine slows them and those beside an attack alike.
Probe QuietProbe(const Target& target) {
    const std::atomic<bool> isNever = false;
    return ProbeDuring(target, 1s, isNever);
}

/// No normal call beside the attack waited for it: none took much longer than the slowest on the quiet server.
void ExpectNoneWaited(const Probe& probe, const Probe& quiet) {
    EXPECT_LT(probe.slowest, 3 * quiet.slowest + 150ms) << "on the quiet server: " << quiet.Figures();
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

TEST(BackendUnderAttack, AnswersEveryCallOfAnAddressWhoseCallersEachOpenAConnectionForIt) {
    // An address that already holds as many connections as it may, opened ahead and silent, and callers of it that
    // each open a connection for a call and drop it: each newcomer of the address takes the place of one of its own
    // that waits, whether its peer is silent or gone unseen, so that a count of the address's connections that the
    // server keeps until each is cleaned up would turn the callers away.
    // TLS 1.2 for those opened ahead, which sends nothing after the handshake, so that one that hears back was ended.
    constexpr size_t AHEAD = 192, CALLERS = 150;
    Target target;
    std::vector<std::unique_ptr<RawTlsPeer>> ahead;
    while (ahead.size() < AHEAD) {
        ahead.push_back(std::make_unique<RawTlsPeer>(target.Port(),
                                                     PeerOptions{.from = "127.0.0.2", .tlsVersion = TLS1_2_VERSION}));
        ASSERT_TRUE(ahead.back()->IsOpen());
    }
    std::atomic<size_t> calls = 0, unanswered = 0;
    const Steady::time_point end = Steady::now() + 3s;
    {
        std::vector<std::jthread> callers;
        for (size_t caller = 0; caller < CALLERS; ++caller) {
            callers.emplace_back([&] {
                const auto [head, body] = target.Call();
                while (Steady::now() < end) {
                    RawTlsPeer peer(target.Port(), {.from = "127.0.0.2"});
                    const std::optional<std::string> reply = peer.Send(head + body) ? peer.ReadReply() : std::nullopt;
                    ++calls;
                    unanswered += reply && reply->find(R"("suc":1)") != std::string::npos ? 0 : 1;
                }
            });
        }
    }
    const size_t ended = static_cast<size_t>(std::ranges::count_if(ahead, [](auto& peer) { return peer->IsEnded(); }));
    fmt::print(
        "{} callers of an address that held {} silent connections made {} calls, each on a connection of its "
        "own: {} unanswered, {} of the silent ones ended\n",
        CALLERS, AHEAD, calls.load(), unanswered.load(), ended);
    EXPECT_EQ(unanswered, 0U);
    EXPECT_GT(ended, 0U);
}

TEST(BackendUnderAttack, AnswersOthersWhileOnePeerSendsItsRequestOneByteARecord) {
    Target target;
    const Probe quiet = QuietProbe(target);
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
    ExpectNoneWaited(probe, quiet);
}

TEST(BackendUnderAttack, AnswersOthersWhileOneAddressHoldsThousandsOfIdleConnections) {
    constexpr size_t IDLE = 2000;
    AllowManyConnections();
    Target target;
    const Probe quiet = QuietProbe(target);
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
    ExpectNoneWaited(probe, quiet);
}

TEST(BackendUnderAttack, AnswersOthersWhilePeersTrickleTheBodiesTheyAskedLeaveFor) {
    constexpr size_t PEERS = 100, BODY_BYTES = 4000;
    Target target;
    const Probe quiet = QuietProbe(target);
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
    ExpectNoneWaited(probe, quiet);
}

TEST(BackendUnderAttack, AnswersOthersWhileOtherAddressesFloodClientHellos) {
    // A normal call from an address of its own begins its handshake at once, beside the few of each flooding address
    // that are in progress, and so waits for a few of the flood's handshakes at each of its turns: counted, not
    // timed, since a busy machine slows the flood and the call alike.
    constexpr size_t MOST_SERVED_MEANWHILE = 200;
    AllowManyConnections();
    Target target;
    const std::string hello = RawTlsPeer::ClientHello();
    // One address with many in flight, then many addresses with fewer each.
    for (const auto& [addresses, inFlight] : {std::pair<size_t, size_t>{1, 400}, {8, 100}}) {
        std::atomic<bool> isOver = false;
        std::atomic<size_t> sent = 0, served = 0, full = 0;
        std::vector<std::jthread> floods;
        for (size_t address = 0; address < addresses; ++address) {
            floods.emplace_back([&, address] {
                const PeerOptions options{.from = fmt::format("127.0.0.{}", 3 + address), .timeout = 1s};
                const auto open = [&] {
                    auto peer = std::make_unique<RawTcpPeer>(target.Port(), options);
                    if (peer->Send(hello)) ++sent;
                    return peer;
                };
                std::vector<std::unique_ptr<RawTcpPeer>> peers;
                while (peers.size() < inFlight && !isOver) peers.push_back(open());
                ++full;
                // Each connection that the server answers or closes is replaced at once by a new one.
                std::vector<pollfd> heard(peers.size());
                while (!isOver) {
                    for (size_t index = 0; index < peers.size(); ++index) {
                        if (!peers[index]->IsOpen()) peers[index] = open();
                        heard[index] = {.fd = peers[index]->Socket(), .events = POLLIN};
                    }
                    if (poll(heard.data(), heard.size(), 10) <= 0) continue;
                    for (size_t index = 0; index < peers.size(); ++index) {
                        if (heard[index].revents == 0) continue;
                        char first = 0;
                        if (recv(heard[index].fd, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 1) ++served;
                        peers[index]->Abort();
                    }
                }
            });
        }
        while (full < addresses) std::this_thread::sleep_for(10ms);
        const double start = ProcessorSeconds(target.ProcessId());
        const Probe probe = ProbeDuring(target, 4s, isOver, false, {&served});
        const double spent = ProcessorSeconds(target.ProcessId()) - start;
        isOver = true;
        floods.clear();
        std::vector<size_t> meanwhile = probe.servedMeanwhile;
        ASSERT_FALSE(meanwhile.empty()) << addresses;
        std::ranges::sort(meanwhile);
        fmt::print(
            "while {} addresses kept {} ClientHellos each in flight, {} sent and {} answered in all, costing {:.1f} s "
            "of processor time: {}; {} to {} (median {}) of the flood's handshakes served meanwhile\n",
            addresses, inFlight, sent.load(), served.load(), spent, probe.Figures(), meanwhile.front(),
            meanwhile.back(), meanwhile[meanwhile.size() / 2]);
        EXPECT_EQ(probe.unanswered, 0U) << addresses;
        EXPECT_LE(meanwhile[meanwhile.size() / 2], MOST_SERVED_MEANWHILE) << addresses;
    }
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

TEST(BackendUnderAttack, HoldsItsMemoryWhile1000PeersReadTheLargestReplySlowly) {
    constexpr size_t PEERS = 1000, ADDRESSES = 10, READERS = 20;
    AllowManyConnections();
    Target target;
    json everything = {{"text/en", ""}};
    for (const char* key : INIT_DATA_REQUIRED) everything[key] = "";
    const auto [head, body] = target.Call("data_get", {{"data", everything}});
    const double before = MemoryMib(target.ProcessId(), "VmRSS");
    std::atomic<size_t> asked = 0, answered = 0, read = 0;
    std::atomic<bool> isOver = false;
    {
        std::vector<std::jthread> readers;
        for (size_t reader = 0; reader < READERS; ++reader) {
            readers.emplace_back([&, reader] {
                std::vector<std::unique_ptr<RawTlsPeer>> peers;
                for (size_t index = reader; index < PEERS; index += READERS) {
                    auto peer = std::make_unique<RawTlsPeer>(
                        target.Port(), PeerOptions{.from = fmt::format("127.0.0.{}", 2 + index % ADDRESSES),
                                                   .timeout = 1s,
                                                   .receiveBytes = 4096});
                    if (peer->Send(head + body)) ++asked;
                    peers.push_back(std::move(peer));
                }
                // Each takes a kilobyte of its reply a second, and lets the system hold little more for it.
                std::vector<bool> isAnswered(peers.size());
                for (int second = 0; second < 4 && !isOver; ++second) {
                    const Steady::time_point next = Steady::now() + 1s;
                    for (size_t index = 0; index < peers.size(); ++index) {
                        const size_t taken = peers[index]->Take(1024);
                        read += taken;
                        if (taken > 0 && !isAnswered[index]) {
                            isAnswered[index] = true;
                            ++answered;
                        }
                    }
                    std::this_thread::sleep_until(next);
                }
            });
        }
    }
    const double peak = MemoryMib(target.ProcessId(), "VmHWM");
    const size_t replyBytes = target.ReplySize(head + body);
    const double perReader = (peak - before) * 1024 * 1024 / static_cast<double>(std::max<size_t>(answered, 1));
    fmt::print(
        "{} peers from {} addresses asked for a {}-byte start-up reply, {} of them sent, {} answered, and read {} "
        "KiB of them in 4 s: the backend went from {:.1f} MiB to a peak of {:.1f} MiB, {:.0f} bytes a reader\n",
        PEERS, ADDRESSES, replyBytes, asked.load(), answered.load(), read.load() / 1024, before, peak, perReader);
    // Most of the places, each held by a reply that is being read.
    EXPECT_GE(answered, 400U);
    // The sanitizer's own bookkeeping and the memory that it keeps back from reuse would be counted too.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak, 128);
    EXPECT_LT(peak - before, 100);
    // Each reader holds its connection's buffers and a piece of its reply at a time, not a copy of the reply.
    EXPECT_LT(perReader, 0.75 * static_cast<double>(replyBytes));
#endif
    EXPECT_TRUE(target.Answers());
}

/// The most that the system holds, of what the sockets of local `port` send, for a peer yet to take it.
size_t MostQueuedToSend(uint16_t port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    size_t most = 0;
    // Each line: its number, the local address and port, the remote ones, the state, then the bytes to send and to
    // read, all in hexadecimal.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string number, local, remote, state, queues;
        fields >> number >> local >> remote >> state >> queues;
        if (local.size() < 4 || std::stoul(local.substr(local.size() - 4), nullptr, 16) != port) continue;
        most = std::max<size_t>(most, std::stoul(queues.substr(0, queues.find(':')), nullptr, 16));
    }
    return most;
}

TEST(BackendUnderAttack, HoldsLittleInTheSystemForReadersThatTakeNothing) {
    constexpr size_t READERS = 20;
    Target target;
    std::vector<std::unique_ptr<RawTlsPeer>> readers;
    for (size_t index = 0; index < READERS; ++index) {
        readers.push_back(
            std::make_unique<RawTlsPeer>(target.Port(), PeerOptions{.from = "127.0.0.2", .receiveBytes = 4096}));
        readers.back()->Send("GET /assets/character_list HTTP/1.1\r\nHost: glintrove\r\n\r\n");
    }
    // Long enough for the system to have grown what it holds for each, were it let.
    std::this_thread::sleep_for(1s);
    const size_t most = MostQueuedToSend(target.Port());
    fmt::print("{} readers of a bundle of megabytes that take nothing: the system holds {} KiB at most for one\n",
               READERS, most / 1024);
    EXPECT_GT(most, 0U);
    // What the socket is let hold, which the system doubles for its own bookkeeping.
    EXPECT_LE(most, 2 * 64 * 1024U);
}

TEST(BackendUnderAttack, HoldsLittleForHandshakesThatDeclareHugeMessages) {
    constexpr size_t PEERS = 20, DECLARED = (16 << 20) - 1, RECORD_BYTES = 16 * 1024;
    Target target;
    const double before = MemoryMib(target.ProcessId(), "VmRSS");
    // A first record that opens a ClientHello of the declared length, then records of zeros that carry the rest.
    const auto record = [](std::string_view payload) {
        const std::string head = {0x16, 0x03, 0x01, static_cast<char>(payload.size() >> 8),
                                  static_cast<char>(payload.size() & 0xff)};
        return head + std::string(payload);
    };
    std::string opening = {0x01, static_cast<char>(DECLARED >> 16), static_cast<char>((DECLARED >> 8) & 0xff),
                           static_cast<char>(DECLARED & 0xff)};
    opening.resize(RECORD_BYTES, '\0');
    const std::string first = record(opening), next = record(std::string(RECORD_BYTES, '\0'));
    std::atomic<size_t> sentMib = 0;
    {
        std::vector<std::jthread> peers;
        for (size_t index = 0; index < PEERS; ++index) {
            peers.emplace_back([&, index] {
                RawTcpPeer peer(target.Port(), {.from = fmt::format("127.0.0.{}", 2 + index % 10), .timeout = 2s});
                size_t sent = 0;
                for (bool isTaken = peer.Send(first); isTaken && sent < DECLARED; sent += RECORD_BYTES)
                    isTaken = peer.Send(next);
                sentMib += sent >> 20;
            });
        }
    }
    const double peak = MemoryMib(target.ProcessId(), "VmHWM");
    fmt::print(
        "{} peers declared ClientHellos of 16 MiB and sent {} MiB of them in all: the backend went from "
        "{:.1f} MiB to a peak of {:.1f} MiB\n",
        PEERS, sentMib.load(), before, peak);
    EXPECT_LT(peak - before, 64);
    EXPECT_TRUE(target.Answers());
}

TEST(BackendUnderAttack, SpendsNoProcessorOnHandshakesThatWaitForTheirPeers) {
    constexpr size_t PEERS = 20;
    Target target;
    const std::string hello = RawTlsPeer::ClientHello();
    std::vector<std::unique_ptr<RawTcpPeer>> peers;
    for (size_t index = 0; index < PEERS; ++index) {
        peers.push_back(std::make_unique<RawTcpPeer>(
            target.Port(), PeerOptions{.from = fmt::format("127.0.0.{}", 2 + index % 10), .timeout = 1s}));
        ASSERT_TRUE(peers.back()->Send(hello.substr(0, hello.size() / 2)));
    }
    std::this_thread::sleep_for(100ms);
    const double start = ProcessorSeconds(target.ProcessId());
    std::this_thread::sleep_for(3s);
    const double spent = ProcessorSeconds(target.ProcessId()) - start;
    const size_t waiting =
        static_cast<size_t>(std::ranges::count_if(peers, [](const auto& peer) { return !peer->HasHeardBack(); }));
    fmt::print("{} half-sent ClientHellos, {} still waiting after 3 s, cost the backend {:.2f} s of processor time\n",
               PEERS, waiting, spent);
    EXPECT_EQ(waiting, PEERS);
    EXPECT_LT(spent, 0.5);
}

TEST(BackendUnderAttack, KeepsRoomForNewcomersWhileManyAddressesFillThePlaces) {
    // Two each, as many as an address may have in its handshake at once, so that all of them take places.
    constexpr size_t IDLE = 600, ADDRESSES = 300;
    AllowManyConnections();
    Target target;
    std::atomic<bool> isOver = false, isFull = false;
    std::atomic<size_t> reopened = 0;
    std::jthread holder([&] {
        const auto open = [&](size_t index) {
            return std::make_unique<RawTcpPeer>(
                target.Port(),
                PeerOptions{.from = fmt::format("127.0.{}.{}", 1 + index % ADDRESSES / 100, 1 + index % 100),
                            .timeout = 1s});
        };
        std::vector<std::unique_ptr<RawTcpPeer>> peers;
        while (peers.size() < IDLE && !isOver) peers.push_back(open(peers.size()));
        isFull = true;
        while (!isOver) {
            for (size_t index = 0; index < peers.size() && !isOver; ++index) {
                if (!peers[index]->IsOpen() || peers[index]->HasHeardBack()) {
                    peers[index] = open(index);
                    ++reopened;
                }
            }
            std::this_thread::sleep_for(10ms);
        }
    });
    while (!isFull) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);
    const Probe probe = ProbeDuring(target, 6s, isOver);
    isOver = true;
    holder.join();
    fmt::print("while {} addresses held {} idle connections and reopened {} that were closed: {}\n", ADDRESSES, IDLE,
               reopened.load(), probe.Figures());
    EXPECT_EQ(probe.unanswered, 0U);
    EXPECT_LT(probe.Quantile(0.5), 100ms);
    EXPECT_LT(probe.slowest, 500ms);
}

TEST(BackendUnderAttack, AdmitsEveryNewcomerWhileAddressesKeepEveryPlaceInATrickledRequest) {
    constexpr size_t ADDRESSES = 6, PER_ADDRESS = 192, NEWCOMERS = 76;
    AllowManyConnections();
    Target target;
    std::atomic<bool> isOver = false;
    std::atomic<size_t> opened = 0;
    std::vector<std::jthread> tricklers;
    for (size_t index = 0; index < ADDRESSES; ++index) {
        tricklers.emplace_back([&, index] {
            // TLS 1.2, which sends nothing after the handshake, so that a peer that hears back has been ended.
            const PeerOptions options{
                .from = fmt::format("127.0.0.{}", 2 + index), .timeout = 1s, .tlsVersion = TLS1_2_VERSION};
            // Each sends the first line of its request at once, then a byte of a header a second until it is ended,
            // and is opened again.
            const auto open = [&] {
                auto peer = std::make_unique<RawTlsPeer>(target.Port(), options);
                if (peer->IsOpen() && peer->Send("POST /api/data_get HTTP/1.1\r\nX-Pad: ")) ++opened;
                return peer;
            };
            std::vector<std::unique_ptr<RawTlsPeer>> peers;
            while (peers.size() < PER_ADDRESS && !isOver) peers.push_back(open());
            while (!isOver) {
                const Steady::time_point next = Steady::now() + 1s;
                for (auto& peer : peers) {
                    if (isOver) break;
                    if (!peer->IsOpen() || peer->IsEnded() || !peer->Send("a")) peer = open();
                }
                std::this_thread::sleep_until(next);
            }
        });
    }
    while (opened < ADDRESSES * PER_ADDRESS) std::this_thread::sleep_for(10ms);
    size_t refused = 0;
    for (size_t newcomer = 0; newcomer < NEWCOMERS; ++newcomer) {
        refused += target.Answers({.timeout = 5s}) ? 0 : 1;
        std::this_thread::sleep_for(100ms);
    }
    isOver = true;
    tricklers.clear();
    fmt::print(
        "while {} addresses kept {} connections each in a request a byte a second, opened {} in all: {} of {} "
        "newcomers refused\n",
        ADDRESSES, PER_ADDRESS, opened.load(), refused, NEWCOMERS);
    EXPECT_EQ(refused, 0U);
}

TEST(BackendUnderAttack, AnswersAGameOpeningSixConnectionsWhileAFewAddressesFillTheQueueOfHandshakesWaitingTheirTurn) {
    // Each address keeps as many connections waiting for their turn at a handshake as it may, silent ones, so that
    // the two of each in progress hold their turns as long as a request may take to arrive; together they would
    // queue more than the server lets wait.
    constexpr size_t ADDRESSES = 6, PER_ADDRESS = 192, ROUNDS = 5, AT_ONCE = 6;
    AllowManyConnections();
    Target target;
    std::atomic<bool> isOver = false;
    std::atomic<size_t> opened = 0;
    std::vector<std::jthread> crowd;
    for (size_t index = 0; index < ADDRESSES; ++index) {
        crowd.emplace_back([&, index] {
            const PeerOptions options{.from = fmt::format("127.0.0.{}", 2 + index), .timeout = 1s};
            std::vector<std::unique_ptr<RawTcpPeer>> peers;
            while (peers.size() < PER_ADDRESS && !isOver) {
                peers.push_back(std::make_unique<RawTcpPeer>(target.Port(), options));
                ++opened;
            }
            while (!isOver) {
                for (auto& peer : peers) {
                    if (isOver) break;
                    if (!peer->IsOpen() || peer->HasHeardBack()) {
                        peer = std::make_unique<RawTcpPeer>(target.Port(), options);
                        ++opened;
                    }
                }
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    while (opened < ADDRESSES * PER_ADDRESS) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);
    // A game opens six connections at once; four of them wait for their turn.
    std::atomic<size_t> failed = 0;
    for (size_t round = 0; round < ROUNDS; ++round) {
        std::vector<std::jthread> calls;
        for (size_t call = 0; call < AT_ONCE; ++call)
            calls.emplace_back([&] { failed += target.Answers({.from = "127.0.1.1", .timeout = 10s}) ? 0 : 1; });
    }
    isOver = true;
    crowd.clear();
    fmt::print(
        "while {} addresses x {} kept connections waiting for a handshake ({} opened in all): {} of {} calls "
        "of a game opening {} at once failed\n",
        ADDRESSES, PER_ADDRESS, opened.load(), failed.load(), ROUNDS * AT_ONCE, AT_ONCE);
    EXPECT_EQ(failed, 0U);
}

TEST(BackendUnderAttack, AnswersNewcomersWhileOtherAddressesReadBundlesSlowlyOnEveryPlace) {
    constexpr size_t ADDRESSES = 3, PER_ADDRESS = 192, NEWCOMERS = 10, PIECE_BYTES = 16 * 1024;
    AllowManyConnections();
    Target target;
    std::atomic<bool> isOver = false;
    std::atomic<size_t> reading = 0, opened = 0;
    std::vector<std::jthread> readers;
    for (size_t index = 0; index < ADDRESSES; ++index) {
        readers.emplace_back([&, index] {
            const PeerOptions options{
                .from = fmt::format("127.0.0.{}", 2 + index), .timeout = 1s, .receiveBytes = PIECE_BYTES};
            // Each asks for a bundle of megabytes and takes 16 KB of it a second, well within the time a reply may
            // wait for its peer; one that is ended is opened again.
            const auto open = [&] {
                auto peer = std::make_unique<RawTlsPeer>(target.Port(), options);
                if (peer->IsOpen() && peer->Send("GET /assets/character_list HTTP/1.1\r\nHost: glintrove\r\n\r\n"))
                    ++opened;
                return peer;
            };
            std::vector<std::unique_ptr<RawTlsPeer>> peers;
            while (peers.size() < PER_ADDRESS && !isOver) peers.push_back(open());
            while (!isOver) {
                const Steady::time_point next = Steady::now() + 1s;
                size_t taking = 0;
                for (auto& peer : peers) {
                    if (isOver) break;
                    if (peer->IsOpen() && peer->Take(PIECE_BYTES) > 0) {
                        ++taking;
                    } else {
                        peer = open();
                    }
                }
                reading += taking;
                std::this_thread::sleep_until(next);
                reading -= taking;
            }
        });
    }
    for (const auto deadline = Steady::now() + 60s; reading < 500 && Steady::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    const size_t readingBefore = reading;
    size_t answered = 0;
    for (size_t newcomer = 0; newcomer < NEWCOMERS; ++newcomer) {
        answered += target.Answers({.timeout = 5s}) ? 1 : 0;
        std::this_thread::sleep_for(100ms);
    }
    const size_t readingAfter = reading;
    isOver = true;
    readers.clear();
    fmt::print(
        "while {} addresses x {} peers read a bundle at 16 KB/s ({} reading as the newcomers came, {} after, {} "
        "opened in all): {} of {} newcomers answered\n",
        ADDRESSES, PER_ADDRESS, readingBefore, readingAfter, opened.load(), answered, NEWCOMERS);
    EXPECT_GE(readingBefore, 500U) << "the readers held every place";
    EXPECT_EQ(answered, NEWCOMERS);
}

/// Writers on connections that they keep and write on back to back, each address as an account of its own, until
/// this ends. A writer whose connection found no place or was ended tries again after a moment, as the game does.
class KeptWriters {
public:
    KeptWriters(const Target& target, size_t connections, size_t addresses, size_t padBytes) {
        std::vector<TestAccount> accounts(addresses);
        std::ranges::generate(accounts, [&] { return target.Register(); });
        for (size_t index = 0; index < connections; ++index) {
            writers.emplace_back([&target, this, padBytes, from = index % addresses,
                                  account = accounts[index % addresses]] {
                bool hasSent = false;
                const PeerOptions options{.from = fmt::format("127.0.0.{}", 2 + from), .timeout = 10s};
                while (!isOver) {
                    RawTlsPeer peer(target.Port(), options);
                    for (bool isKept = peer.IsOpen(); isKept && !isOver;) {
                        const auto [head, body] = target.CallOf(
                            account, "user_update_language", {{"language", "en"}, {"pad", std::string(padBytes, 'x')}});
                        const bool isSent = peer.Send(head + body);
                        if (isSent && !hasSent) {
                            hasSent = true;
                            ++begun;
                        }
                        const std::optional<std::string> reply = isSent ? peer.ReadReply() : std::nullopt;
                        isKept = reply.has_value() && reply->find("close") == std::string::npos;
                        written += IsSuccess(reply) ? 1 : 0;
                        refused += reply && !IsSuccess(reply) ? 1 : 0;
                    }
                    if (!isOver) std::this_thread::sleep_for(50ms);
                }
            });
        }
    }
    ~KeptWriters() { Stop(); }
    KeptWriters(const KeptWriters&) = delete;
    KeptWriters& operator=(const KeptWriters&) = delete;

    void Stop() {
        isOver = true;
        writers.clear();
    }

    /// Waits until every writer has sent a write and one has been stored, for `longest` at most: whether they have.
    /// How many are stored meanwhile is up to how long the disk takes to make a batch lasting: where that is a tenth of
    /// a second, the writes of a few callers with hundreds of connections each wait longer for their turn than their
    /// peers wait for an answer, so that hardly any is ever answered.
    bool AreUnderWay(std::chrono::seconds longest) const {
        const auto isUnderWay = [this] { return begun == writers.size() && written > 0; };
        for (const auto deadline = Steady::now() + longest; !isUnderWay() && Steady::now() < deadline;)
            std::this_thread::sleep_for(10ms);
        return isUnderWay();
    }

    std::atomic<size_t> written = 0, refused = 0;
    /// The writers that have sent a write.
    std::atomic<size_t> begun = 0;

private:
    std::atomic<bool> isOver = false;
    std::vector<std::jthread> writers;
};

TEST(BackendUnderAttack, HonestNewcomersOfSeveralAddressesEndNoneOfEachOthersBesideWritersOnEveryPlace) {
    constexpr size_t ADDRESSES = 3, PER_ADDRESS = 167;
    constexpr std::chrono::milliseconds PACE = 250ms, LENGTH = 20s;
    AllowManyConnections();
    Target target;
    const KeptWriters writers(target, ADDRESSES * PER_ADDRESS, ADDRESSES, 16 * 1024);
    ASSERT_TRUE(writers.AreUnderWay(120s))
        << writers.begun.load() << " under way, " << writers.written.load() << " written";
    for (const size_t honest : {4, 8}) {
        // Each honest address is a player of its own, whose game makes a write on a new connection every quarter of
        // a second, at the same moments as the others.
        std::vector<TestAccount> players(honest);
        std::ranges::generate(players, [&] { return target.Register(); });
        std::atomic<size_t> failed = 0;
        size_t calls = 0;
        for (const Steady::time_point end = Steady::now() + LENGTH; Steady::now() < end; calls += honest) {
            const Steady::time_point next = Steady::now() + PACE;
            {
                std::vector<std::jthread> callers;
                for (size_t index = 0; index < honest; ++index) {
                    callers.emplace_back([&, index] {
                        RawTlsPeer peer(target.Port(), {.from = fmt::format("127.0.1.{}", 1 + index), .timeout = 30s});
                        const auto [head, body] =
                            target.CallOf(players[index], "user_update_language", {{"language", "en"}});
                        failed += IsSuccess(peer.Send(head + body) ? peer.ReadReply() : std::nullopt) ? 0 : 1;
                    });
                }
            }
            std::this_thread::sleep_until(next);
        }
        fmt::print(
            "beside {} addresses x {} writers of 16 KB bodies, {} honest addresses calling together: {} of {} "
            "calls refused or cut; the others wrote {} times\n",
            ADDRESSES, PER_ADDRESS, honest, failed.load(), calls, writers.written.load());
        EXPECT_EQ(failed, 0U) << honest << " honest addresses";
    }
}

TEST(BackendUnderAttack, TakesAnHonestLongBodyWhileOtherAddressesHoldTheBodiesAllowanceInWritesThatWait) {
    // Each attacker's body takes 176 KiB of the shared allowance while its write waits for its turn: together they
    // would hold twice the allowance. The honest bodies are as long as the longest match's log of events.
    constexpr size_t ADDRESSES = 3, PER_ADDRESS = 64, PAD_BYTES = 192 * 1024, HONEST = 2, CALLS = 12;
    AllowManyConnections();
    Target target;
    const KeptWriters writers(target, ADDRESSES * PER_ADDRESS, ADDRESSES, PAD_BYTES);
    ASSERT_TRUE(writers.AreUnderWay(120s))
        << writers.begun.load() << " under way, " << writers.written.load() << " written";
    std::vector<TestAccount> players(HONEST);
    std::ranges::generate(players, [&] { return target.Register(); });
    const std::string pad(157 * 1024, 'x');
    const size_t writtenBefore = writers.written;
    const Steady::time_point start = Steady::now();
    size_t failed = 0;
    for (size_t call = 0; call < CALLS; ++call) {
        RawTlsPeer peer(target.Port(), {.from = fmt::format("127.0.1.{}", 1 + call % HONEST), .timeout = 30s});
        const auto [head, body] =
            target.CallOf(players[call % HONEST], "user_update_language", {{"language", "en"}, {"pad", pad}});
        failed += IsSuccess(peer.Send(head + body) ? peer.ReadReply() : std::nullopt) ? 0 : 1;
        std::this_thread::sleep_for(50ms);
    }
    const double peak = MemoryMib(target.ProcessId(), "VmHWM");
    fmt::print(
        "beside {} addresses x {} kept writers of {} KiB bodies, {} honest addresses writing bodies of 157 KiB: {} "
        "of {} refused in {:.1f} s; the others wrote {} times meanwhile and were refused {} times; a peak of {:.1f} "
        "MiB\n",
        ADDRESSES, PER_ADDRESS, PAD_BYTES / 1024, HONEST, failed, CALLS,
        std::chrono::duration<double>(Steady::now() - start).count(), writers.written - writtenBefore,
        writers.refused.load(), peak);
    EXPECT_EQ(failed, 0U);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak, 128);
#endif
}

TEST(BackendUnderAttack, AnswersClientsThatShutTheirSendingSideOnceTheirRequestIsWhole) {
    constexpr size_t WRITES = 5, READERS = 20;
    AllowManyConnections();
    Target target;
    // HTTP lets a client shut its sending side once its request is whole, and read the answer still.
    const auto writesAnswered = [&] {
        size_t answered = 0;
        for (size_t write = 0; write < WRITES; ++write) {
            RawTlsPeer peer(target.Port(), {.timeout = 10s});
            const auto [head, body] = target.Call("user_update_language", {{"language", "en"}});
            const bool isSent = peer.Send(head + body);
            peer.ShutSending();
            answered += isSent && IsSuccess(peer.ReadReply()) ? 1 : 0;
        }
        return answered;
    };
    const size_t alone = writesAnswered();
    // Readers of a bundle that shut their sending side and take it slowly: what is left unread of them costs the
    // threads that send it nothing.
    std::vector<std::unique_ptr<RawTlsPeer>> readers;
    for (size_t index = 0; index < READERS; ++index) {
        readers.push_back(
            std::make_unique<RawTlsPeer>(target.Port(), PeerOptions{.from = "127.0.0.3", .receiveBytes = 4096}));
        readers.back()->Send("GET /assets/character_list HTTP/1.1\r\nHost: glintrove\r\n\r\n");
        readers.back()->ShutSending();
    }
    const double before = ProcessorSeconds(target.ProcessId());
    size_t taking = 0;
    for (int second = 0; second < 2; ++second) {
        taking = std::ranges::count_if(readers, [](auto& reader) { return reader->Take(1024) > 0; });
        std::this_thread::sleep_for(1s);
    }
    const double spent = ProcessorSeconds(target.ProcessId()) - before;
    readers.clear();
    // The same while each write waits its turn among those of 200 kept writers.
    const KeptWriters writers(target, 200, 10, 0);
    ASSERT_TRUE(writers.AreUnderWay(120s))
        << writers.begun.load() << " under way, " << writers.written.load() << " written";
    const size_t beside = writesAnswered();
    fmt::print(
        "{} of {} writes answered whose clients shut their sending side, {} of {} beside 200 kept writers; {} such "
        "readers of a bundle, {} of them still taking it after 2 s, cost {:.2f} s of processor time\n",
        alone, WRITES, beside, WRITES, READERS, taking, spent);
    EXPECT_EQ(alone, WRITES);
    EXPECT_EQ(beside, WRITES);
    EXPECT_EQ(taking, READERS);
    EXPECT_LT(spent, 0.5);
}

TEST(BackendUnderAttack, RunsNoWriteWhoseConnectionWasResetWhileItWaitedItsTurn) {
    constexpr size_t CALLERS = 100;
    AllowManyConnections();
    Target target;
    std::vector<TestAccount> callers(CALLERS);
    std::ranges::generate(callers, [&] { return target.Register(); });
    const KeptWriters writers(target, 200, 10, 0);
    ASSERT_TRUE(writers.AreUnderWay(120s))
        << writers.begun.load() << " under way, " << writers.written.load() << " written";
    // Callers of one address, whose writes take one turn a round between them, each send a write and reset their
    // connections a moment later, long before the last of them has had its turn.
    const PeerOptions options{.from = "127.0.0.50", .timeout = 30s};
    std::vector<std::unique_ptr<RawTlsPeer>> peers;
    for (size_t index = 0; index < CALLERS; ++index)
        peers.push_back(std::make_unique<RawTlsPeer>(target.Port(), options));
    for (size_t index = 0; index < CALLERS; ++index) {
        const auto [head, body] = target.CallOf(callers[index], "user_update_name", {{"name", "Gone"}});
        peers[index]->Send(head + body);
    }
    std::this_thread::sleep_for(100ms);
    for (auto& peer : peers) peer->Abort();
    // A newcomer of the same address takes its turn after all of theirs.
    RawTlsPeer last(target.Port(), options);
    const auto [head, body] = target.CallOf(target.Register(), "user_update_language", {{"language", "en"}});
    ASSERT_TRUE(last.Send(head + body) && IsSuccess(last.ReadReply()));
    const size_t stored = std::ranges::count_if(callers, [&](const TestAccount& caller) {
        return target.Backend().Record(caller, "status").value("name", "") == "Gone";
    });
    fmt::print("beside 200 kept writers, {} of {} writes stored whose connections were reset while they waited\n",
               stored, CALLERS);
    EXPECT_LT(stored, CALLERS / 2);
}

TEST(BackendUnderAttack, SpendsLittleOnEachConnectionItEndsWhileManyAddressesRenewThem) {
    constexpr size_t ADDRESSES = 199, PER_ADDRESS = 10, RENEWERS = 4;
    AllowManyConnections();
    Target target;
    // Idle connections from `addresses`, each opened again as soon as it is ended, or at once if `isClosedAtOnce`,
    // for `length` and then until `renewals` have been opened, which a busy machine takes longer for: the connections
    // opened, the backend's processor time, and the normal calls meanwhile.
    const auto renew = [&](size_t addresses, std::chrono::seconds length, size_t renewals, bool isClosedAtOnce) {
        std::atomic<bool> isOver = false;
        std::atomic<size_t> opened = 0;
        std::vector<std::jthread> renewers;
        for (size_t renewer = 0; renewer < RENEWERS; ++renewer) {
            renewers.emplace_back([&, renewer] {
                const auto open = [&](size_t index) {
                    ++opened;
                    return std::make_unique<RawTcpPeer>(
                        target.Port(), PeerOptions{.from = fmt::format("127.0.{}.{}", 1 + index / 100, 2 + index % 100),
                                                   .timeout = 1s});
                };
                std::vector<std::pair<size_t, std::unique_ptr<RawTcpPeer>>> peers;
                for (size_t index = renewer; index < addresses * PER_ADDRESS; index += RENEWERS)
                    peers.emplace_back(index % addresses, open(index % addresses));
                while (!isOver) {
                    for (auto& [index, peer] : peers)
                        if (isClosedAtOnce || !peer->IsOpen() || peer->HasHeardBack()) peer = open(index);
                }
            });
        }
        std::this_thread::sleep_for(500ms);
        const double start = ProcessorSeconds(target.ProcessId());
        const size_t openedBefore = opened;
        const Steady::time_point begun = Steady::now();
        std::atomic<bool> isEnough = false;
        std::jthread watch([&](const std::stop_token& stop) {
            while (!stop.stop_requested() && (Steady::now() < begun + length || opened - openedBefore < renewals))
                std::this_thread::sleep_for(10ms);
            isEnough = true;
        });
        const Probe probe = ProbeDuring(target, length + 60s, isEnough);
        watch.request_stop();
        watch.join();
        const double spent = ProcessorSeconds(target.ProcessId()) - start;
        const size_t renewed = opened - openedBefore;
        isOver = true;
        return std::tuple(renewed, spent, probe);
    };
    // Few enough connections that none is ended, each closed by its peer: what a connection costs when no newcomer
    // has to make room.
    const auto [controlOpened, controlSpent, control] = renew(40, 3s, 0, true);
    const auto [opened, spent, probe] = renew(ADDRESSES, 5s, 5 * ADDRESSES * PER_ADDRESS, false);
    const auto microseconds = [](double seconds, size_t connections) {
        return seconds * 1e6 / static_cast<double>(std::max<size_t>(connections, 1));
    };
    fmt::print(
        "while 40 addresses opened and closed {} connections: {:.1f} s of processor time, {:.1f} "
        "us a connection; {}\n",
        controlOpened, controlSpent, microseconds(controlSpent, controlOpened), control.Figures());
    fmt::print(
        "while {} addresses x {} renewed {} idle connections as each was ended: {:.1f} s of processor "
        "time, {:.1f} us a connection; {}\n",
        ADDRESSES, PER_ADDRESS, opened, spent, microseconds(spent, opened), probe.Figures());
    EXPECT_EQ(probe.unanswered, 0U);
    // Each connection was ended, for a newcomer or as one more than its address may have waiting, and opened again.
    EXPECT_GT(opened, 4 * ADDRESSES * PER_ADDRESS);
    // Ending one to make room costs about what the connection's own arrival and close do, and no newcomer waits
    // for the others' to be chosen one at a time.
    EXPECT_LT(microseconds(spent, opened), 2 * microseconds(controlSpent, controlOpened));
    EXPECT_LT(probe.Quantile(0.5), 2 * control.Quantile(0.5) + Milliseconds(50));
}

TEST(BackendUnderAttack, AnswersReadsWhileOthersWriteBackToBack) {
    constexpr size_t WRITERS = 100;
    Target target;
    std::atomic<bool> isOver = false;
    std::atomic<size_t> writes = 0;
    std::vector<std::jthread> writers;
    for (size_t index = 0; index < WRITERS; ++index) {
        writers.emplace_back([&, index] {
            const PeerOptions options{.from = fmt::format("127.0.0.{}", 2 + index % 10), .timeout = 10s};
            while (!isOver) {
                RawTlsPeer peer(target.Port(), options);
                for (bool isKept = peer.IsOpen(); isKept && !isOver;) {
                    const auto [head, body] = target.Call("user_update_tutorial_step", {{"step", 1}, {"completed", 0}});
                    isKept = peer.Send(head + body) && peer.ReadReply();
                    writes += isKept ? 1 : 0;
                }
            }
        });
    }
    while (writes < WRITERS) std::this_thread::sleep_for(10ms);
    const size_t writesBefore = writes;
    const Probe probe = ProbeDuring(target, 5s, isOver);
    const size_t written = writes - writesBefore;
    isOver = true;
    writers.clear();
    fmt::print("while {} callers wrote back to back ({} writes): {}\n", WRITERS, written, probe.Figures());
    EXPECT_GT(written, WRITERS);
    EXPECT_EQ(probe.unanswered, 0U);
    EXPECT_LT(probe.Quantile(0.95), 100ms);
}

/// Bodies as long as may be sent, each of small values as many as fit, which a parser may be made to pay for by their
/// number and their shape rather than by the length of the text.
std::vector<std::pair<std::string, std::string>> BodiesOfManyValues() {
    constexpr size_t BODY_BYTES = 512 * 1024, FRAME_BYTES = 32;
    const auto filled = [&](char open, const std::function<std::string(size_t)>& element, char close) {
        std::string body = R"({"client_ts":1,"data":)" + std::string(1, open);
        for (size_t index = 0;; ++index) {
            const std::string next = element(index);
            if (body.size() + next.size() + FRAME_BYTES > BODY_BYTES) break;
            body += (index == 0 ? "" : ",") + next;
        }
        return body + close + "}";
    };
    const auto same = [](std::string element) { return [element](size_t) { return element; }; };
    const auto member = [](size_t index) {
        static constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::string key;
        for (size_t rest = index; key.empty() || rest > 0; rest /= DIGITS.size()) key += DIGITS[rest % DIGITS.size()];
        return fmt::format(R"("{}":{{}})", key);
    };
    return {{"empty objects in a list", filled('[', same("{}"), ']')},
            {"empty lists in a list", filled('[', same("[]"), ']')},
            {"an object of empty objects", filled('{', member, '}')},
            {"zeros in a list", filled('[', same("0"), ']')}};
}

TEST(BackendUnderAttack, PaysForABodyNoMoreThanItsLengthWhateverItsShape) {
    Target target;
    for (const auto& [what, body] : BodiesOfManyValues()) {
        RawTlsPeer peer(target.Port(), {.from = "127.0.0.2", .timeout = 30s});
        const double before = ProcessorSeconds(target.ProcessId());
        const std::optional<std::string> reply =
            peer.Send(Target::Head("game_end", body.size(), "")) && peer.Send(body) ? peer.ReadReply() : std::nullopt;
        const double spent = ProcessorSeconds(target.ProcessId()) - before;
        fmt::print("a body of {} bytes, {}: refused after {:.3f} s of the backend's processor time\n", body.size(),
                   what, spent);
        EXPECT_THAT(reply.value_or(""), testing::HasSubstr("error_bad_request")) << what;
        EXPECT_LT(spent, 0.1) << what;
    }

    // Many at once, as many as a few players' games keep open.
    constexpr size_t PEERS = 60, ROUNDS = 3;
    const std::vector<std::pair<std::string, std::string>> bodies = BodiesOfManyValues();
    const double before = ProcessorSeconds(target.ProcessId());
    std::atomic<size_t> answered = 0;
    {
        std::vector<std::jthread> peers;
        for (size_t index = 0; index < PEERS; ++index) {
            peers.emplace_back([&, index] {
                const std::string& body = bodies[index % bodies.size()].second;
                for (size_t round = 0; round < ROUNDS; ++round) {
                    RawTlsPeer peer(target.Port(), {.from = fmt::format("127.0.0.{}", 2 + index % 10), .timeout = 60s});
                    if (peer.Send(Target::Head("data_get", body.size(), "")) && peer.Send(body) && peer.ReadReply())
                        ++answered;
                }
            });
        }
    }
    const double peak = MemoryMib(target.ProcessId(), "VmHWM");
    fmt::print(
        "{} peers sent {} such bodies, {} of them answered, in {:.2f} s of processor time: a peak of {:.1f} MiB\n",
        PEERS, PEERS * ROUNDS, answered.load(), ProcessorSeconds(target.ProcessId()) - before, peak);
    // Not every refusal reaches its peer: one that finds no room for its body is closed before the body has arrived.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak, 128);
#endif
    EXPECT_TRUE(target.Answers());
}

/// A body of 8 lists of 8,000 `element`s, within every bound, that a parse makes many times larger than its bytes.
json ManyValues(const char* element) {
    return json(std::vector<json>(8, json(std::vector<json>(8000, json::parse(element)))));
}

/// Kept connections of accounts that registered themselves send signed bodies of many `element`s to a write, each as
/// soon as the one before is answered, for 20 seconds from 1 address and then from 3, while a normal call is made from
/// another address again and again. The parse of such a body holds many times its bytes, and costs in proportion to
/// them.
void ExpectBodiesOfManyValuesHeldInBounds(const char* element) {
    struct Attack {
        size_t connections, addresses;
    };
    const Attack attacks[] = {{192, 1}, {501, 3}};
    AllowManyConnections();
    for (const Attack& attack : attacks) {
        Target target;
        const Probe quiet = QuietProbe(target);
        // Each connection signs its calls as an account that it registered itself.
        std::vector<TestAccount> accounts(attack.connections);
        {
            std::vector<std::jthread> registrars;
            for (size_t first = 0; first < 8; ++first) {
                registrars.emplace_back([&, first] {
                    for (size_t index = first; index < accounts.size(); index += 8) accounts[index] = target.Register();
                });
            }
        }
        const json pad = ManyValues(element);
        std::atomic<bool> isOver = false;
        std::atomic<size_t> sent = 0, stored = 0;
        std::vector<std::jthread> senders;
        for (size_t index = 0; index < attack.connections; ++index) {
            senders.emplace_back([&, index] {
                const PeerOptions options{.from = fmt::format("127.0.0.{}", 2 + index % attack.addresses),
                                          .timeout = 10s};
                while (!isOver) {
                    RawTlsPeer peer(target.Port(), options);
                    for (bool isKept = peer.IsOpen(); isKept && !isOver;) {
                        const auto [head, body] =
                            target.CallOf(accounts[index], "user_update_name", {{"name", "Mallory"}, {"pad", pad}});
                        const std::optional<std::string> reply =
                            peer.Send(head) && peer.Send(body) ? peer.ReadReply() : std::nullopt;
                        ++sent;
                        stored += IsSuccess(reply) ? 1 : 0;
                        isKept = reply.has_value() && reply->find("close") == std::string::npos;
                    }
                    if (!isOver) std::this_thread::sleep_for(50ms);
                }
            });
        }
        const std::atomic<bool> isNever = false;
        // An honest write beside them waits for the writes of the other callers' turns, each parsed as it runs.
        Probe writes;
        std::jthread writer([&] { writes = ProbeDuring(target, 20s, isNever, true, {&stored, false}); });
        const Probe probe = ProbeDuring(target, 20s, isNever, false, {&sent, false});
        writer.join();
        isOver = true;
        senders.clear();
        const double peak = MemoryMib(target.ProcessId(), "VmHWM");
        const std::string what =
            fmt::format("{} connections of {} addresses sending {}", attack.connections, attack.addresses, element);
        const auto median = [](std::vector<size_t> counts) {
            std::ranges::sort(counts);
            return counts.empty() ? 0 : counts[counts.size() / 2];
        };
        const size_t answeredMeanwhile = median(probe.servedMeanwhile),
                     storedMeanwhile = median(writes.servedMeanwhile);
        fmt::print(
            "beside {}: {} bodies sent, {} stored; a peak of {:.1f} MiB; {}, a median of {} of the others' calls "
            "answered meanwhile; writes: {}, a median of {} of the others' stored meanwhile; quiet: {}\n",
            what, sent.load(), stored.load(), peak, probe.Figures(), answeredMeanwhile, writes.Figures(),
            storedMeanwhile, quiet.Figures());
        EXPECT_GT(stored, 0U) << what;
        EXPECT_EQ(probe.unanswered + writes.unanswered, 0U) << what;
        // What the others have served while a call waits is counted from its request on, not timed, since a busy
        // machine slows the calls and the attack alike. A read waits for a few of each other address's calls to be
        // checked; a write for the batch in hand and a turn of each other address, each batch of a long body or two,
        // where batches of eight long bodies would have it wait for about ten of one address. The sanitizers keep
        // what is freed a while.
        EXPECT_LE(answeredMeanwhile, 5 * attack.addresses) << what;
        EXPECT_LE(storedMeanwhile, 2 * (attack.addresses + 2)) << what;
#if !defined(__SANITIZE_ADDRESS__)
        EXPECT_LT(peak, 128) << what;
#endif
    }
}

TEST(BackendUnderAttack, HoldsItsMemoryAndAnswersOthersWhileKeptConnectionsSendBodiesOfManyObjects) {
    ExpectBodiesOfManyValuesHeldInBounds("{}");
}

TEST(BackendUnderAttack, HoldsItsMemoryAndAnswersOthersWhileKeptConnectionsSendBodiesOfManyNumbers) {
    ExpectBodiesOfManyValuesHeldInBounds("0");
}

TEST(BackendUnderAttack, GivesAWriteItsTurnWhateverOthersKeepWriting) {
    // In the order of arrival, an honest write would wait for every write that the others have waiting, about one a
    // connection. Taking turns, it waits for the batch in hand and for about one write of each other caller, and for
    // what the others' refused calls cost the threads that read them; so only a small share of them is stored
    // meanwhile.
    constexpr size_t HONEST_WRITES = 20, SHARE = 4;
    struct Attack {
        const char* what;
        size_t connections, addresses, padBytes;
        /// Whether every connection of the honest caller can be expected to find a place.
        bool isEveryCallPlaced;
    };
    // Each address writes as an account of its own, on connections that it keeps and writes on back to back.
    const Attack attacks[] = {
        {"200 kept writers from 10 addresses", 200, 10, 0, true},
        // Whether every call finds a place beside so many connections is up to the places, not to the lanes.
        {"500 connections of 3 addresses writing 16 KB bodies", 500, 3, 16 * 1024, false},
    };
    AllowManyConnections();
    for (const Attack& attack : attacks) {
        Target target;
        KeptWriters writers(target, attack.connections, attack.addresses, attack.padBytes);
        const std::atomic<size_t>& written = writers.written;
        const std::atomic<size_t>& refused = writers.refused;
        if (!writers.AreUnderWay(120s))
            FAIL() << attack.what << ": " << writers.begun.load() << " under way and " << written.load()
                   << " written in two minutes";

        std::atomic<bool> isProbed = false;
        Probe reads;
        std::jthread reader([&] { reads = ProbeDuring(target, 60s, isProbed); });
        std::vector<size_t> ahead, aheadOfRefusal;
        std::vector<Milliseconds> times;
        size_t failed = 0, unrefused = 0, unplaced = 0;
        for (size_t write = 0; write < HONEST_WRITES; ++write) {
            // An honest write, and one of the same signed wrongly, which is refused without waiting for a turn.
            for (const bool isSigned : {true, false}) {
                RawTlsPeer peer(target.Port(), {.timeout = 10s});
                auto [head, body] = target.Call("user_update_language", {{"language", "en"}});
                if (!isSigned) head.replace(head.find("cs: ") + 4, 8, "00000000");
                const size_t writtenBefore = written;
                const Steady::time_point start = Steady::now();
                const std::optional<std::string> reply = peer.Send(head + body) ? peer.ReadReply() : std::nullopt;
                if (!reply) {
                    ++unplaced;
                    continue;
                }
                (isSigned ? ahead : aheadOfRefusal).push_back(written - writtenBefore);
                if (isSigned) {
                    times.push_back(Steady::now() - start);
                    failed += IsSuccess(reply) ? 0 : 1;
                } else {
                    unrefused += reply && reply->find("error_bad_signature") != std::string::npos ? 0 : 1;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        isProbed = true;
        reader.join();
        writers.Stop();
        ASSERT_FALSE(ahead.empty() || aheadOfRefusal.empty()) << attack.what;
        std::ranges::sort(ahead);
        std::ranges::sort(aheadOfRefusal);
        std::ranges::sort(times);
        fmt::print(
            "beside {}: {} honest writes answered, {} failed, {} to {} (median {}) of the others' stored "
            "meanwhile, median {:.1f} ms, the slowest {:.1f} ms; wrongly signed, {} not refused, {} to {} "
            "(median {}) stored meanwhile; {} calls found no place; reads: {}; {} of the others' writes refused\n",
            attack.what, ahead.size(), failed, ahead.front(), ahead.back(), ahead[ahead.size() / 2],
            times[times.size() / 2].count(), times.back().count(), unrefused, aheadOfRefusal.front(),
            aheadOfRefusal.back(), aheadOfRefusal[aheadOfRefusal.size() / 2], unplaced, reads.Figures(),
            refused.load());
        EXPECT_EQ(failed + unrefused, 0U) << attack.what;
        // A caller's calls wait for their turn rather than being refused, which would have them sent again at once.
        EXPECT_EQ(refused, 0U) << attack.what;
        EXPECT_LE(ahead[ahead.size() / 2], attack.connections / SHARE) << attack.what;
        EXPECT_LE(aheadOfRefusal[aheadOfRefusal.size() / 2], attack.connections / SHARE) << attack.what;
        if (attack.isEveryCallPlaced) {
            EXPECT_EQ(unplaced, 0U) << attack.what;
            EXPECT_EQ(reads.unanswered, 0U) << attack.what;
        }
    }
}

TEST(BackendUnderAttack, StopsAtOnceWithCallsWaitingAndLosesNoWriteItAnswered) {
    constexpr size_t WRITERS = 40;
    AllowManyConnections();
    Target target;
    std::vector<TestAccount> accounts(WRITERS);
    std::ranges::generate(accounts, [&] { return target.Register(); });
    // Each writer names its account after the number of its write, and keeps the last that was answered.
    std::vector<size_t> answered(WRITERS, 0);
    std::atomic<size_t> writes = 0, turnedAway = 0, unanswered = 0;
    std::vector<std::jthread> writers;
    for (size_t index = 0; index < WRITERS; ++index) {
        writers.emplace_back([&, index] {
            RawTlsPeer peer(target.Port(), {.from = fmt::format("127.0.0.{}", 2 + index % 10), .timeout = 10s});
            for (size_t write = 1;; ++write) {
                const auto [head, body] =
                    target.CallOf(accounts[index], "user_update_name", {{"name", fmt::format("{}", write)}});
                const std::optional<std::string> reply = peer.Send(head + body) ? peer.ReadReply() : std::nullopt;
                if (!IsSuccess(reply)) {
                    (reply ? turnedAway : unanswered) += 1;
                    return;
                }
                answered[index] = write;
                ++writes;
            }
        });
    }
    // Signed calls beside them of bodies that would be costly to read, which a stopping server must not run first.
    const std::pair<std::string, std::string> costly =
        target.Call("game_end", {{"data", json(std::vector<json>(170'000, json::object()))}});
    std::vector<std::unique_ptr<RawTlsPeer>> waiting;
    for (size_t index = 0; index < 6; ++index) {
        waiting.push_back(std::make_unique<RawTlsPeer>(target.Port(), PeerOptions{.from = "127.0.0.20"}));
        waiting.back()->Send(costly.first + costly.second);
    }
    while (writes < 10 * WRITERS) std::this_thread::sleep_for(10ms);
    const Steady::time_point start = Steady::now();
    target.Backend().Stop();
    const Milliseconds stopping = Steady::now() - start;
    writers.clear();
    fmt::print(
        "with {} writers busy ({} writes answered), the backend stopped in {:.0f} ms; {} calls turned away, "
        "{} unanswered\n",
        WRITERS, writes.load(), stopping.count(), turnedAway.load(), unanswered.load());
    EXPECT_LT(stopping, 1s);

    target.Backend().Start();
    size_t lost = 0;
    for (size_t index = 0; index < WRITERS; ++index) {
        const std::string name = target.Backend().Record(accounts[index], "status").value("name", "");
        // The last write sent may have been stored and its answer lost with the connection, but no earlier one.
        const size_t stored = name.empty() ? 0 : std::stoul(name);
        lost += stored == answered[index] || stored == answered[index] + 1 ? 0 : 1;
    }
    EXPECT_EQ(lost, 0U);
}

}  // namespace
}  // namespace glintrove
