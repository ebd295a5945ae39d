#include "platform/http/http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>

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
/// Receiving costs a core about 2 ms a megabyte over TLS, so the 50 MB or so that a first start-up downloads at once
/// are spread over this many threads: with one, the first start-up takes about 70 ms longer, with two about 30.
constexpr size_t LANES = 4;
/// How long a lane with nothing to do sleeps before it looks again; a new exchange wakes it at once.
constexpr int IDLE_POLL_MILLISECONDS = 1000;
/// A server that is full refuses new connections for a moment, so a refused exchange is sent again after each of these
/// waits, and fails after the last.
constexpr std::array REFUSAL_WAITS = {std::chrono::milliseconds(200), std::chrono::milliseconds(500),
                                      std::chrono::milliseconds(1200)};

using Clock = std::chrono::steady_clock;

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

/// Whether the connection was refused, or ended in its handshake, before any byte of the request went out: the server
/// never saw the request, so it is safe to send again. A timeout is not such a refusal.
bool IsRefusedBeforeRequest(CURL* easy, CURLcode result) {
    if (result == CURLE_COULDNT_CONNECT || result == CURLE_SSL_CONNECT_ERROR) return true;
    long requestBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes);
    return requestBytes == 0 && (result == CURLE_SEND_ERROR || result == CURLE_RECV_ERROR);
}

}  // namespace

/// The polling thread prepares an exchange and completes it. In between, only its lane touches it.
struct HttpClient::Exchange {
    Exchange(HttpRequest sent, Completion completion) : request(std::move(sent)), onDone(std::move(completion)) {}
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Its lane has let go of it by then.
    ~Exchange() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Prepare(std::string& authority) {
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
        auto& exchange = *static_cast<Exchange*>(context);
        std::string& body = exchange.body;
        if (body.size() + count > MAX_BODY_BYTES) return 0;
        curl_off_t total = 0;
        curl_easy_getinfo(exchange.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // A large body would otherwise be copied each time it outgrows its buffer.
        if (body.empty() && total > 0) {
            body.reserve(std::min(static_cast<size_t>(total), MAX_BODY_BYTES));
            PreferLargePages(body);
        }
        body.append(bytes, count);

        if (total > 0) {
            exchange.progress.store(static_cast<float>(body.size()) / static_cast<float>(total),
                                    std::memory_order_relaxed);
        }
        return count;
    }

    void Complete() {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->isDone = true;
        transfer->status = static_cast<int>(status);
        transfer->body = std::move(body);
        if (result == CURLE_ABORTED_BY_CALLBACK) {
            transfer->error = "The server's certificate is not trusted";
        } else if (result != CURLE_OK) {
            transfer->error = curl_easy_strerror(result);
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

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    const HttpRequest request;
    const Completion onDone;
    /// The polling thread's alone.
    const std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    const Clock::time_point sentAt = Clock::now();

    // Written by the lane while it carries the exchange.
    std::string body;
    std::atomic<float> progress = 0;
    CURLcode result = CURLE_OK;
    size_t refusals = 0;
};

/// A thread with exchanges of its own, and the connections that they keep open for the next ones.
class HttpClient::Lane {
public:
    Lane() {
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_HOST);
        thread = std::thread([this] { Run(); });
    }

    ~Lane() {
        isStopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        for (const Exchange* exchange : running) curl_multi_remove_handle(multi, exchange->easy);
        curl_multi_cleanup(multi);
    }

    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    void Carry(Exchange& exchange) {
        ++load;
        const std::scoped_lock lock(mutex);
        arriving.push_back(&exchange);
        curl_multi_wakeup(multi);
    }

    /// Hands back those that have ended, for good.
    std::vector<Exchange*> TakeEnded() {
        std::vector<Exchange*> taken;
        {
            const std::scoped_lock lock(mutex);
            taken.swap(ended);
        }
        load -= taken.size();
        return taken;
    }

    /// The exchanges that it has been given and has not handed back.
    size_t Load() const { return load; }

private:
    void Run() {
        while (!isStopping) {
            TakeArriving();
            SendRestedAgain();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int queued = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE || RetryOnStaleConnection(multi, *message)) continue;
                CURL* const easy = message->easy_handle;
                const auto found = std::ranges::find(running, easy, &Exchange::easy);
                if (found == running.end()) continue;
                Exchange* const exchange = *found;
                exchange->result = message->data.result;
                curl_multi_remove_handle(multi, easy);
                running.erase(found);
                if (!RestAfterRefusal(*exchange)) Hand(*exchange);
            }
            curl_multi_poll(multi, nullptr, 0, PollMilliseconds(), nullptr);
        }
    }

    /// Puts a refused exchange aside until it is due to be sent again, within its limit on the whole exchange.
    bool RestAfterRefusal(Exchange& exchange) {
        if (exchange.refusals == REFUSAL_WAITS.size()) return false;
        if (!IsRefusedBeforeRequest(exchange.easy, exchange.result)) return false;
        const Clock::time_point due = Clock::now() + REFUSAL_WAITS[exchange.refusals];
        const std::chrono::milliseconds limit = exchange.request.timeout;
        if (limit.count() > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(exchange.sentAt + limit - due);
            if (left.count() <= 0) return false;
            curl_easy_setopt(exchange.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        }
        Log::Info("{} was refused a connection ({}); trying again", exchange.request.url,
                  curl_easy_strerror(exchange.result));
        ++exchange.refusals;
        exchange.body.clear();
        resting.emplace_back(due, &exchange);
        return true;
    }

    void SendRestedAgain() {
        const Clock::time_point now = Clock::now();
        const auto due =
            std::partition(resting.begin(), resting.end(), [&](const auto& rest) { return rest.first > now; });
        std::vector<Exchange*> again;
        for (auto rest = due; rest != resting.end(); ++rest) again.push_back(rest->second);
        resting.erase(due, resting.end());
        for (Exchange* exchange : again) Start(*exchange);
    }

    int PollMilliseconds() const {
        int wait = IDLE_POLL_MILLISECONDS;
        const Clock::time_point now = Clock::now();
        for (const auto& rest : resting) {
            const auto until = std::chrono::ceil<std::chrono::milliseconds>(rest.first - now).count();
            wait = std::clamp(static_cast<int>(until), 0, wait);
        }
        return wait;
    }

    void TakeArriving() {
        std::vector<Exchange*> taken;
        {
            const std::scoped_lock lock(mutex);
            taken.swap(arriving);
        }
        for (Exchange* exchange : taken) Start(*exchange);
    }

    void Start(Exchange& exchange) {
        if (curl_multi_add_handle(multi, exchange.easy) == CURLM_OK) {
            running.push_back(&exchange);
        } else {
            exchange.result = CURLE_FAILED_INIT;
            Hand(exchange);
        }
    }

    void Hand(Exchange& exchange) {
        const std::scoped_lock lock(mutex);
        ended.push_back(&exchange);
    }

    CURLM* const multi = curl_multi_init();
    std::mutex mutex;
    std::vector<Exchange*> arriving;
    std::vector<Exchange*> ended;
    // The lane's thread's alone.
    std::vector<Exchange*> running;
    /// Refused, and out of the multi handle until they are due to be sent again.
    std::vector<std::pair<Clock::time_point, Exchange*>> resting;
    /// The polling thread's alone.
    size_t load = 0;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

HttpClient::HttpClient() {
    for (size_t lane = 0; lane < LANES; ++lane) lanes.push_back(std::make_unique<Lane>());
}

HttpClient::~HttpClient() {
    lanes.clear();
    exchanges.clear();
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, Completion completion) {
    Exchange& exchange = *exchanges.emplace_back(std::make_unique<Exchange>(std::move(request), std::move(completion)));
    exchange.Prepare(authority);
    // The least busy lane, and of those the first: one exchange at a time keeps using the same connection.
    (*std::ranges::min_element(lanes, {}, &Lane::Load))->Carry(exchange);
    return exchange.transfer;
}

void HttpClient::Poll() {
    if (exchanges.empty()) return;
    for (const auto& exchange : exchanges) {
        exchange->transfer->progress = exchange->progress.load(std::memory_order_relaxed);
    }
    std::vector<Exchange*> handed;
    for (const auto& lane : lanes) std::ranges::move(lane->TakeEnded(), std::back_inserter(handed));
    if (handed.empty()) return;

    // Completions may send again, so the ended exchanges leave the list first, in the order they were sent.
    std::vector<std::unique_ptr<Exchange>> ended;
    for (auto& exchange : exchanges) {
        if (std::ranges::find(handed, exchange.get()) != handed.end()) ended.push_back(std::move(exchange));
    }
    std::erase(exchanges, nullptr);
    for (const auto& exchange : ended) exchange->Complete();
}

}  // namespace glintrove
