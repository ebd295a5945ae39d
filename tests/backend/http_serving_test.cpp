#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "backend/api/game_api.h"
#include "backend/api/web_server.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/backend_process.h"
#include "support/raw_peers.h"
#include "support/temp_folder.h"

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

TEST(HttpServing, ServesBundlesButNothingBesideThemAndSurvivesAbuse) {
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

TEST(HttpServing, AnswersRequestsThatArriveTogetherOnOneConnection) {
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

TEST(HttpServing, RefusesMalformedFramingAtOnce) {
    BackendProcess backend;
    std::string manyArguments = "GET /?a=0";
    for (int index = 1; index < 1500; ++index) manyArguments += fmt::format("&a{}={}", index, index);
    const struct {
        const char* name;
        std::string request;
        int status;
    } cases[] = {
        {"a length beside an encoding",
         "POST /api/trade HTTP/1.1\r\nHost: g\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         400},
        {"two different lengths",
         "POST /api/trade HTTP/1.1\r\nHost: g\r\nContent-Length: 2\r\nContent-Length: 4\r\n\r\n{}{}", 400},
        {"an encoding other than chunked", "POST /api/trade HTTP/1.1\r\nHost: g\r\nTransfer-Encoding: gzip\r\n\r\n{}",
         501},
        {"chunked, then another encoding",
         "POST /api/trade HTTP/1.1\r\nHost: g\r\nTransfer-Encoding: chunked, gzip\r\n\r\n{}", 501},
        {"HTTP/1.1 without a host", "GET / HTTP/1.1\r\nAccept: */*\r\n\r\n", 400},
        {"a folded header", "GET / HTTP/1.1\r\nHost: g\r\nX-Long: a\r\n b\r\n\r\n", 400},
        {"a query of 1,500 arguments", manyArguments + " HTTP/1.1\r\nHost: g\r\n\r\n", 400},
    };
    for (const auto& [name, request, status] : cases) {
        RawTlsPeer peer(backend.HttpsPort(), {.timeout = 2s});
        ASSERT_TRUE(peer.IsOpen()) << name;
        // What follows must not be answered: the connection is closed after the refusal.
        peer.Send(request + "GET / HTTP/1.1\r\nHost: g\r\n\r\n");
        const std::string reply = peer.ReadToEnd();
        EXPECT_TRUE(reply.starts_with(fmt::format("HTTP/1.1 {} ", status))) << name << ": " << reply.substr(0, 60);
        EXPECT_THAT(reply, testing::Not(testing::HasSubstr("Glintrove"))) << name;
    }
    // The same requests well framed are answered.
    RawTlsPeer peer(backend.HttpsPort(), {.timeout = 2s});
    peer.Send("GET /?a=1&b=2 HTTP/1.1\r\nHost: g\r\nX-Long: a b\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(peer.ReadToEnd().ends_with("Glintrove\n"));
}

TEST(HttpServing, ClosesItsListeningSocketOnceWhenItCannotStart) {
    const TempFolder folder;
    const backend::Identity identity(folder.Path(), "127.0.0.1");
    // A key that the library cannot read: it fails to start once it has taken the socket over.
    WriteFile(identity.keyFile, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n");
    const backend::Catalogue catalogue{ContentFolder() / "server", {"https://api", "https://assets"}};
    backend::Database database{folder.Path() / "backend.db"};
    backend::GameApi api{catalogue, database, identity.signing};
    int opened = -1;
    {
        backend::WebServer server(identity, "127.0.0.1", 0);
        EXPECT_THROW(server.Serve(api, ContentFolder() / "bundles"), std::runtime_error);
        // Takes the lowest free number, which is the socket's if it was closed: a second close would close this.
        opened = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    EXPECT_NE(fcntl(opened, F_GETFD), -1) << "the server closed a file that was not its own";
    close(opened);
}

TEST(HttpServing, RefusesABodyOfStatedLengthBeforeReadingItOnceTheBodiesShareIsTaken) {
    // The bodies that peers are sending share a bound. One that says how long it is takes its share as soon as its
    // head has come, so that a body which cannot fit is refused before a byte of it is read.
    constexpr size_t PEERS = 40;
    BackendProcess backend;
    const std::string head = fmt::format(
        "POST /api/trade HTTP/1.1\r\nHost: glintrove\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
        512 * 1024);
    std::atomic<size_t> refused = 0, waiting = 0;
    {
        std::vector<std::jthread> peers;
        for (size_t index = 0; index < PEERS; ++index) {
            peers.emplace_back([&] {
                RawTlsPeer peer(backend.HttpsPort(), {.timeout = 1s});
                ASSERT_TRUE(peer.IsOpen() && peer.Send(head));
                const std::optional<std::string> reply = peer.ReadReply();
                ++(reply && reply->find(R"("suc":0)") != std::string::npos ? refused : waiting);
            });
        }
    }
    fmt::print("{} peers sent the heads of 512 KiB bodies and nothing more: {} were refused at once\n", PEERS,
               refused.load());
    EXPECT_GE(refused, 1U);
    EXPECT_GE(waiting, PEERS / 2);
}

TEST(HttpServing, LetsATls13ClientResumeItsSessionButKeepsTls12ToWholeHandshakes) {
    BackendProcess backend;
    for (const int version : {TLS1_3_VERSION, TLS1_2_VERSION}) {
        const int newest = version == TLS1_2_VERSION ? version : 0;
        // Open while the other resumes: a client drops a session whose connection ended without a close.
        RawTlsPeer first(backend.HttpsPort(), {.tlsVersion = newest});
        // A TLS 1.3 ticket comes after the handshake, before the first reply.
        ASSERT_TRUE(first.Send("GET / HTTP/1.1\r\nHost: g\r\n\r\n") && first.ReadReply());
        SSL_SESSION* session = first.Session();
        RawTlsPeer again(backend.HttpsPort(), {.tlsVersion = newest, .resumed = session});
        SSL_SESSION_free(session);
        EXPECT_EQ(again.IsResumed(), version == TLS1_3_VERSION) << version;
        ASSERT_TRUE(again.Send("GET / HTTP/1.1\r\nHost: g\r\nConnection: close\r\n\r\n"));
        EXPECT_TRUE(again.ReadToEnd().ends_with("Glintrove\n"));
    }
}

TEST(HttpServing, AgreesOverTls12OnlyOnFreshKeysAndCiphersThatCheckWhatTheyDecrypt) {
    BackendProcess backend;
    // The game's client offers the first ones, and takes the first of them that the server has.
    const std::array<std::pair<const char*, bool>, 8> suites{{
        {"ECDHE-RSA-AES256-GCM-SHA384", true},
        {"ECDHE-RSA-AES128-GCM-SHA256", true},
        {"ECDHE-RSA-CHACHA20-POLY1305", true},
        {"AES256-GCM-SHA384", false},
        {"AES128-GCM-SHA256", false},
        {"ECDHE-RSA-AES256-SHA384", false},
        {"ECDHE-RSA-AES128-SHA", false},
        {"AES128-SHA", false},
    }};
    for (const auto& [suite, isAgreed] : suites) {
        RawTlsPeer peer(backend.HttpsPort(), {.tlsVersion = TLS1_2_VERSION, .ciphers = suite});
        ASSERT_EQ(peer.IsOpen(), isAgreed) << suite;
        if (isAgreed) {
            EXPECT_EQ(peer.Cipher(), suite);
        }
    }
}

TEST(HttpServing, KeepsAConnectionLongerThanTheGameWaitsToUseItAgain) {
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

TEST(HttpServing, AnswersOneRangeOfABundle) {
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

TEST(HttpServing, AnswersAShortRequestForManyRangesWithOneBundleAtMost) {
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

TEST(HttpServing, AnswersOthersWhileSlowPeersDripTheirRequestsAndEndsThoseAtADeadline) {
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

TEST(HttpServing, KeepsItsLogShortWhateverAPeerRepeats) {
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

TEST(HttpServing, KeepsTheLibrarysOtherLinesWhilePeersFailTheirHandshakesByTheThousand) {
    constexpr int FAILED = 1000;
    BackendProcess backend;
    // Peers that send their first flight and leave in the handshake, from addresses enough that none waits its turn.
    const std::string hello = RawTlsPeer::ClientHello();
    for (int peer = 0; peer < FAILED; ++peer) {
        RawTcpPeer leaving(backend.HttpsPort(), {.from = fmt::format("127.0.3.{}", 1 + peer % 200), .timeout = 1s});
        leaving.Send(hello);
        leaving.Abort();
    }
    // And one that leaves in the middle of its request.
    RawTlsPeer cut(backend.HttpsPort(), {.timeout = 2s});
    ASSERT_TRUE(cut.Send("POST /api/data_get HTTP/1.1\r\nHost: glintrove\r\nContent-Length: 100\r\n\r\n{"));
    std::this_thread::sleep_for(200ms);
    cut.Abort();
    std::string log;
    for (const Steady::time_point end = Steady::now() + 5s;
         Steady::now() < end && log.find("reading request") == std::string::npos; std::this_thread::sleep_for(50ms))
        log = ReadFile(backend.Folder().LogFile()).value_or("");
    fmt::print("after {} failed handshakes and a request cut short, {} lines of log\n", FAILED,
               std::ranges::count(log, '\n'));
    EXPECT_THAT(log, testing::HasSubstr("reading request"));
}

}  // namespace
}  // namespace glintrove
