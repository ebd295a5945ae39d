/*
 * Runs the HTTP client against a local TLS server and checks when requests are sent, repeated and
 * completed. Send starts an exchange and hands back a shared transfer; the exchange advances on
 * its own, but its end and its callback arrive only through Poll. The tests therefore compare two
 * views: what the transfer says, and how many requests the server has recorded, which shows
 * whether one went out wrongly or twice.
 */
#include "platform/http/http_client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "platform/certificate.h"
#include "support/tls_server.h"

namespace glintrove {
namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpTransfer Exchange(HttpRequest request) {
        const auto transfer = client.Send(std::move(request));
        // Even a request that fails at once must not be done before the first Poll.
        EXPECT_FALSE(transfer->isDone);
        while (client.IsBusy()) {
            client.Poll();
            std::this_thread::yield();
        }
        return *transfer;
    }

    // The check keeps its own copy of the pin, since it runs after this call has returned.
    HttpRequest PinnedPost(const std::string& pin) const {
        return {.url = server.Address() + "/call",
                .body = "secret",
                .certificateCheck = [pin](std::string_view certificate) { return PublicKeyPin(certificate) == pin; }};
    }

    TlsServer server;
    // Declared after the server and so destroyed before it.
    HttpClient client;
};

TEST_F(HttpClientTest, AWrongPinSendsNothingEvenOnAConnectionThatAnotherPinOpened) {
    server.Answer("/call", {"fine"});
    EXPECT_FALSE(Exchange(PinnedPost("other")).Succeeded());
    EXPECT_EQ(Exchange(PinnedPost(server.Pin())).body, "fine");
    // The accepted connection may still be open here; reusing it would skip this request's own
    // check and record a second request.
    EXPECT_FALSE(Exchange(PinnedPost("other")).Succeeded());
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(HttpClientTest, ARequestArrivesOnceAfterTheServerHasClosedAnIdleConnection) {
    server.Answer("/call", {"fine"});
    Exchange(PinnedPost(server.Pin()));
    // Longer than the server keeps an idle connection, so the next request finds the old one
    // closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    EXPECT_EQ(Exchange(PinnedPost(server.Pin())).body, "fine");
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(HttpClientTest, AConnectionRefusedBeforeTheRequestIsTriedAgainAndARequestThatArrivedIsNot) {
    server.Answer("/call", {"fine"});
    server.Answer("/cut", {.body = "partial", .fault = TlsServer::Reply::Fault::CutOff});
    server.RefuseConnections(2);
    const HttpTransfer refusedTwice = Exchange(PinnedPost(server.Pin()));
    EXPECT_EQ(refusedTwice.error, "");
    EXPECT_EQ(refusedTwice.body, "fine");

    HttpRequest cut = PinnedPost(server.Pin());
    cut.url = server.Address() + "/cut";
    EXPECT_FALSE(Exchange(cut).Succeeded());
    // One is from the first exchange and one from the cut reply: a request that reached the server
    // may have had its effect, so it is not sent again.
    EXPECT_EQ(server.Requests().size(), 2U);

    // However long the server stays full, the exchange ends, failed.
    server.RefuseConnections(1000);
    EXPECT_EQ(Exchange(PinnedPost(server.Pin())).error, "SSL connect error");
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(HttpClientTest, AnUnpinnedRequestNeedsATrustedAuthority) {
    const std::string file(3 << 20, 'x');
    server.Answer("/file", {file});
    // Opens a connection that a pin has accepted; the unpinned request that follows must not
    // profit from it.
    Exchange(PinnedPost(server.Pin()));
    EXPECT_FALSE(Exchange({server.Address() + "/file"}).Succeeded());

    client.TrustAuthority(server.CertificatePem());
    const HttpTransfer download = Exchange({server.Address() + "/file"});
    EXPECT_EQ(download.error, "");
    EXPECT_TRUE(download.body == file);
    EXPECT_EQ(download.progress, 1);
}

TEST_F(HttpClientTest, AnExchangeMovesOnByItselfAndCompletesOnlyInAPollOnThePollingThread) {
    server.Answer("/call", {"fine"});
    std::optional<std::thread::id> completedOn;
    const auto transfer =
        client.Send(PinnedPost(server.Pin()), [&](const HttpTransfer&) { completedOn = std::this_thread::get_id(); });

    // A new connection and its handshake, then the request and its reply, with nobody polling.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Requests().empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // Gives the reply time to come in, so that the single Poll below can complete the exchange.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_FALSE(completedOn);
    EXPECT_FALSE(transfer->isDone);
    client.Poll();
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(transfer->body, "fine");
}

TEST_F(HttpClientTest, ManyDownloadsSideBySideEachCompleteOnceWithTheirOwnBody) {
    std::vector<std::string> files;
    for (char fill = 'a'; fill < 'a' + 12; ++fill) {
        // Each file has its own length and fill, such as 1,048,673 bytes of 'a' (97 more than 1
        // MiB), so a swapped or mixed body shows.
        files.emplace_back((1 << 20) + fill, fill);
        server.Answer(fmt::format("/file{}", fill), {files.back()});
    }
    client.TrustAuthority(server.CertificatePem());
    // A count per file and not a flag, so that a callback that runs twice is noticed.
    std::vector<int> completions(files.size());
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    for (size_t i = 0; i < files.size(); ++i) {
        transfers.push_back(client.Send({server.Address() + fmt::format("/file{}", files[i][0])},
                                        [&completions, i](const HttpTransfer&) { ++completions[i]; }));
    }
    while (client.IsBusy()) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(completions[i], 1) << i;
        EXPECT_EQ(transfers[i]->error, "") << i;
        EXPECT_TRUE(transfers[i]->body == files[i]) << i;
        EXPECT_EQ(transfers[i]->progress, 1) << i;
    }
}

TEST_F(HttpClientTest, ADroppedClientCompletesNothingOfWhatStillRuns) {
    server.Answer("/file", {std::string(16 << 20, 'x')});
    server.Answer("/small", {"small"});
    // Lives outside the block because the callbacks refer to it: it must still exist while the
    // client is being destroyed, and be readable afterwards.
    int completed = 0;
    {
        HttpClient dropped;
        dropped.TrustAuthority(server.CertificatePem());
        // Some have ended, though nobody has polled for them, and others still run when the client is dropped.
        for (int i = 0; i < 4; ++i)
            dropped.Send({server.Address() + "/small"}, [&](const HttpTransfer&) { ++completed; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.Requests().size() < 4 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        // That the server has the requests does not mean that the replies are in; the wait lets
        // them end unpolled.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int i = 0; i < 4; ++i)
            dropped.Send({server.Address() + "/file"}, [&](const HttpTransfer&) { ++completed; });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Nor does another client complete them.
    client.TrustAuthority(server.CertificatePem());
    EXPECT_EQ(Exchange({server.Address() + "/small"}).error, "");
    EXPECT_EQ(completed, 0);
}

TEST_F(HttpClientTest, ReachesNothingButHttps) {
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/", "/data_get", ""}) {
        // A refused URL is reported like any other failure: the transfer ends in a Poll, without a
        // body.
        const HttpTransfer transfer = Exchange({url});
        EXPECT_TRUE(transfer.isDone && !transfer.Succeeded() && transfer.body.empty()) << url;
    }
}

}  // namespace
}  // namespace glintrove
