#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glintrove {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body{};
    std::vector<std::pair<std::string, std::string>> headers{};
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
    /// The limit on the whole exchange. With zero, only half a minute of silence ends it.
    std::chrono::milliseconds timeout{};
    /// Decides on the server's DER-encoded certificate in place of the trusted authorities. It is
    /// asked before any byte of the request is sent, also on a connection that is reused.
    std::function<bool(std::string_view certificate)> certificateCheck{};
};

/// One exchange, filled in while it runs.
struct HttpTransfer {
    bool isDone = false;
    /// The share of the body that has arrived, from 0 to 1.
    float progress = 0;
    /// The reply's status; 0 when there was none.
    int status = 0;
    std::string body;
    /// Why the exchange failed. Every status other than 200 is a failure.
    std::string error;

    bool Succeeded() const { return isDone && error.empty(); }
};

/// Runs any number of HTTPS exchanges side by side on a few threads of its own, so that receiving a download costs the
/// frame nothing. What has arrived is completed on the thread that polls.
class HttpClient {
public:
    using Completion = std::function<void(const HttpTransfer&)>;

    HttpClient();
    /// Drops the exchanges that still run, without completing them.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Trusts the certificates of a PEM text beside the system's authorities, for the exchanges sent from now on.
    void TrustAuthority(std::string pem) { authority = std::move(pem); }

    /// Starts an exchange, which sets out at once. It ends exactly once, in a later `Poll`, however it fails.
    /// `certificateCheck` is asked on one of the client's threads.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request, Completion completion = {});

    /// Brings the exchanges' progress up to date and completes those that have ended.
    void Poll();
    bool IsBusy() const { return !exchanges.empty(); }

private:
    struct Exchange;
    class Lane;

    std::string authority;
    /// Those sent and not yet completed, in the order they were sent.
    std::vector<std::unique_ptr<Exchange>> exchanges;
    std::vector<std::unique_ptr<Lane>> lanes;
};

}  // namespace glintrove
