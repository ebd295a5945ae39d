#include "platform/http/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <sys/mman.h>

#include <algorithm>

#include "platform/log.h"

namespace glintrove {
namespace {

constexpr long STATUS_OK = 200;
constexpr long SILENCE_LIMIT_SECONDS = 30;
constexpr long CONNECTIONS_PER_HOST = 6;
/// A kept connection is used again only if it has been silent for less than two seconds, which curl counts in whole
/// seconds. The backend keeps one longer than that, so that it never closes one under a request on its way.
constexpr long KEPT_CONNECTION_SECONDS = 1;
constexpr long RECEIVE_BUFFER_BYTES = 256L << 10;
constexpr size_t MAX_BODY_BYTES = 256UL << 20;
/// How much of a frame may go into reading what has already arrived.
constexpr std::chrono::milliseconds PUMP_BUDGET{4};

/// So that a body of megabytes faults in a few large pages as it arrives, rather than thousands of small ones.
void PreferLargePages(std::string& body) {
    constexpr size_t LARGE_PAGE = 2UL << 20;
    const size_t skip = (LARGE_PAGE - reinterpret_cast<uintptr_t>(body.data()) % LARGE_PAGE) % LARGE_PAGE;
    const size_t length = body.capacity() > skip ? (body.capacity() - skip) / LARGE_PAGE * LARGE_PAGE : 0;
    if (length > 0) madvise(body.data() + skip, length, MADV_HUGEPAGE);
}

/// Empty on a connection without TLS.
std::string PeerCertificate(CURL* easy) {
    const curl_tlssessioninfo* session = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &session) != CURLE_OK) return {};
    if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals) return {};
    const X509* certificate = SSL_get0_peer_certificate(static_cast<const SSL*>(session->internals));
    if (!certificate) return {};

    std::string encoded(static_cast<size_t>(std::max(0, i2d_X509(certificate, nullptr))), '\0');
    auto* end = reinterpret_cast<unsigned char*>(encoded.data());
    i2d_X509(certificate, &end);
    return encoded;
}

/// A kept connection that the server has closed can look alive until a request is being written to it. Such a request
/// never arrived, so it is safe to send once more, on a new connection.
bool RetryOnStaleConnection(CURLM* multi, const CURLMsg& message) {
    CURL* const easy = message.easy_handle;
    long newConnections = 0;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &newConnections);
    if (message.data.result != CURLE_SEND_ERROR || newConnections > 0) return false;
    curl_multi_remove_handle(multi, easy);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    return curl_multi_add_handle(multi, easy) == CURLM_OK;
}

}  // namespace

struct HttpClient::Exchange {
    Exchange(CURLM* owner, HttpRequest sent, Completion completion)
        : multi(owner), request(std::move(sent)), onDone(std::move(completion)) {}
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Start(std::string& authority) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, KEPT_CONNECTION_SECONDS);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SILENCE_LIMIT_SECONDS);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        SetContent();
        SetTrust(authority);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) result = CURLE_FAILED_INIT;
    }

    void SetContent() {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (!request.body) return;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }

    void SetTrust(std::string& authority) {
        if (request.certificateCheck) {
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
            curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Exchange::CheckCertificate);
            curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
        } else if (!authority.empty()) {
            curl_blob blob{authority.data(), authority.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
    }

    static int CheckCertificate(void* context, char*, char*, int, int) {
        const auto& exchange = *static_cast<Exchange*>(context);
        const std::string certificate = PeerCertificate(exchange.easy);
        const bool isTrusted = !certificate.empty() && exchange.request.certificateCheck(certificate);
        return isTrusted ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* context) {
        const auto& exchange = *static_cast<Exchange*>(context);
        std::string& body = exchange.transfer->body;
        if (body.size() + count > MAX_BODY_BYTES) return 0;
        curl_off_t total = 0;
        curl_easy_getinfo(exchange.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // A large body would otherwise be copied each time it outgrows its buffer.
        if (body.empty() && total > 0) {
            body.reserve(std::min(static_cast<size_t>(total), MAX_BODY_BYTES));
            PreferLargePages(body);
        }
        body.append(bytes, count);

        if (total > 0) exchange.transfer->progress = static_cast<float>(body.size()) / static_cast<float>(total);
        return count;
    }

    void Complete() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->isDone = true;
        transfer->status = static_cast<int>(status);
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            transfer->error = "The server's certificate is not trusted";
        } else if (result != CURLE_OK) {
            transfer->error = curl_easy_strerror(*result);
        } else if (status != STATUS_OK) {
            transfer->error = fmt::format("HTTP status {}", status);
        } else {
            transfer->progress = 1;
        }

        try {
            if (onDone) onDone(*transfer);
        } catch (const std::exception& error) {
            Log::Error("The completion of {} failed: {}", request.url, error.what());
        }
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    Completion onDone;
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    std::optional<CURLcode> result;
};

HttpClient::HttpClient() : multi(curl_multi_init()) {
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
}

HttpClient::~HttpClient() {
    exchanges.clear();
    curl_multi_cleanup(multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, Completion completion) {
    Exchange& exchange =
        *exchanges.emplace_back(std::make_unique<Exchange>(multi, std::move(request), std::move(completion)));
    exchange.Start(authority);
    return exchange.transfer;
}

void HttpClient::Poll() {
    if (exchanges.empty()) return;
    Pump();

    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (RetryOnStaleConnection(multi, *message)) continue;
        for (const auto& exchange : exchanges) {
            if (exchange->easy == message->easy_handle) exchange->result = message->data.result;
        }
    }

    // Completions may send again, so the ended exchanges leave the list first.
    std::vector<std::unique_ptr<Exchange>> ended;
    for (auto& exchange : exchanges) {
        if (exchange->result) ended.push_back(std::move(exchange));
    }
    std::erase(exchanges, nullptr);
    for (const auto& exchange : ended) exchange->Complete();
}

void HttpClient::MoveOnUntil(std::chrono::steady_clock::time_point due) {
    int running = 0;
    curl_multi_perform(multi, &running);
    while (running > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
        curl_multi_perform(multi, &running);
    }
}

void HttpClient::Pump() {
    const auto deadline = std::chrono::steady_clock::now() + PUMP_BUDGET;
    int running = 0;
    int ready = 0;
    do {
        curl_multi_perform(multi, &running);
        curl_multi_wait(multi, nullptr, 0, 0, &ready);
    } while (running > 0 && ready > 0 && std::chrono::steady_clock::now() < deadline);
}

}  // namespace glintrove
