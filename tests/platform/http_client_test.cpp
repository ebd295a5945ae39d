#include "platform/http/http_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/certificate.h"
#include "support/tls_server.h"

namespace glintrove {
namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpTransfer Exchange(HttpRequest request) {
        const auto transfer = client.Send(std::move(request));
        EXPECT_FALSE(transfer->isDone);
        while (client.IsBusy()) {
            client.Poll();
            std::this_thread::yield();
        }
        return *transfer;
    }

    HttpRequest PinnedPost(const std::string& pin) const {
        return {.url = server.Address() + "/call",
                .body = "secret",
                .certificateCheck = [pin](std::string_view certificate) { return PublicKeyPin(certificate) == pin; }};
    }

    TlsServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, AWrongPinSendsNothingEvenOnAConnectionThatAnotherPinOpened) {
    server.Answer("/call", {"fine"});
    EXPECT_FALSE(Exchange(PinnedPost("other")).Succeeded());
    EXPECT_EQ(Exchange(PinnedPost(server.Pin())).body, "fine");
    EXPECT_FALSE(Exchange(PinnedPost("other")).Succeeded());
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(HttpClientTest, ARequestArrivesOnceAfterTheServerHasClosedAnIdleConnection) {
    server.Answer("/call", {"fine"});
    Exchange(PinnedPost(server.Pin()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    EXPECT_EQ(Exchange(PinnedPost(server.Pin())).body, "fine");
    EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(HttpClientTest, AnUnpinnedRequestNeedsATrustedAuthority) {
    const std::string file(3 << 20, 'x');
    server.Answer("/file", {file});
    Exchange(PinnedPost(server.Pin()));
    EXPECT_FALSE(Exchange({server.Address() + "/file"}).Succeeded());

    client.TrustAuthority(server.CertificatePem());
    const HttpTransfer download = Exchange({server.Address() + "/file"});
    EXPECT_EQ(download.error, "");
    EXPECT_TRUE(download.body == file);
    EXPECT_EQ(download.progress, 1);
}

TEST_F(HttpClientTest, AnExchangeMovesOnWhileTheFrameWaitsAndCompletesOnlyInThePollAfter) {
    server.Answer("/call", {"fine"});
    bool isCompleted = false;
    const auto transfer = client.Send(PinnedPost(server.Pin()), [&](const HttpTransfer&) { isCompleted = true; });

    // A new connection and its handshake, then the request and its reply: all within one wait.
    client.MoveOnUntil(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    EXPECT_FALSE(isCompleted);
    EXPECT_EQ(server.Requests().size(), 1U);
    client.Poll();
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(transfer->body, "fine");
}

TEST_F(HttpClientTest, ReachesNothingButHttps) {
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/", "/data_get", ""}) {
        const HttpTransfer transfer = Exchange({url});
        EXPECT_TRUE(transfer.isDone && !transfer.Succeeded() && transfer.body.empty()) << url;
    }
}

}  // namespace
}  // namespace glintrove
