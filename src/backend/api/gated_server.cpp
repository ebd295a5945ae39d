/*
 * Serves HTTPS with one gate thread that polls the connections waiting for a request, and workers
 * that let httplib parse and answer requests that have arrived. An accepted socket becomes a
 * `Connection` that passes by unique_ptr through `Enter` to the gate, on to a worker's `Answer`,
 * and back through `Enter` if it is kept. One thread owns it at a time, so its fields need no
 * lock; `entering` guards only the hand-over list and the stop flag. Bytes that the gate read
 * ahead stay in the connection, and `Stream` gives them to the library before it reads more from
 * TLS.
 */
#include "backend/api/gated_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace glintrove::backend {
namespace {

using Steady = std::chrono::steady_clock;

/// Longer heads are refused; the library takes no longer line than 8 KiB either.
constexpr size_t MAX_HEAD_BYTES = 64 * 1024;
// A TLS record carries at most 16 KiB of plain text, so one read can take a whole record.
constexpr size_t READ_BYTES = 16 * 1024;

/// Set by the library's logging of each reply, on the worker's thread: a handler that asks to close the connection
/// does so with this header.
thread_local bool repliedClose = false;

/// Runs each task at once, on the library's accepting thread: its one task is to hand a new connection to the gate.
class AtOnce final : public httplib::TaskQueue {
public:
    // The accept loop stands still until the task returns, so `process_and_close_socket` must not
    // wait for the peer.
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

bool EqualsIgnoringCase(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](unsigned char a, unsigned char b) { return tolower(a) == tolower(b); });
}

/// The value of a header field in a request's head, without the spaces around it; empty when it is missing.
std::string_view FieldOf(std::string_view head, std::string_view name) {
    // Looks only at lines that end in CRLF, so the caller has to leave the last line its own. The
    // first match wins; a line without a colon, as the request line usually is, is passed over.
    for (size_t end = 0; (end = head.find("\r\n")) != std::string_view::npos; head.remove_prefix(end + 2)) {
        const std::string_view line = head.substr(0, end);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || !EqualsIgnoringCase(line.substr(0, colon), name)) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        return value;
    }
    return {};
}

enum class Arrival { Partly, Whole, TooLong };

/// Whether `bytes` hold a request's head and as much of its body as the gate reads ahead.
Arrival ArrivalOf(std::string_view bytes, size_t readAheadBytes) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) return bytes.size() > MAX_HEAD_BYTES ? Arrival::TooLong : Arrival::Partly;
    const std::string_view head = bytes.substr(0, headEnd + 2);
    // The 4 is the CRLF pair that ends the head. With 100 bytes and headEnd at 60, the head is 62
    // bytes long and 36 bytes of body have come. With readAheadBytes at 0, the next test holds as
    // soon as the head is complete.
    const size_t bodyBytes = bytes.size() - headEnd - 4;
    // A peer that waits for leave to send its body gets it from the worker.
    if (bodyBytes >= readAheadBytes || EqualsIgnoringCase(FieldOf(head, "Expect"), "100-continue"))
        return Arrival::Whole;
    // The search below starts at the head's end, not at the body, so that it also finds an empty
    // body: there the CRLF before the 0 is the one that closes the head.
    if (!FieldOf(head, "Transfer-Encoding").empty()) {
        // The last chunk is empty. Should a chunk hold the same bytes, its worker reads the rest.
        return bytes.find("\r\n0\r\n\r\n", headEnd) != std::string_view::npos ? Arrival::Whole : Arrival::Partly;
    }
    size_t length = 0;
    const std::string_view field = FieldOf(head, "Content-Length");
    // A missing field or one that is no number leaves the length at 0, so the request counts as
    // whole once its head has come. With a length of 300 and 36 bytes here, it waits for 264 more.
    std::from_chars(field.data(), field.data() + field.size(), length);
    return bodyBytes >= std::min(length, readAheadBytes) ? Arrival::Whole : Arrival::Partly;
}

/// Waits until `socket` is ready for `events`, the server stops, or `due` passes: whether it is ready.
bool WaitFor(int socket, short events, int stopping, Steady::time_point due) {
    std::array<pollfd, 2> polled{pollfd{.fd = socket, .events = events}, pollfd{.fd = stopping, .events = POLLIN}};
    for (;;) {
        // Rounded up, so that 0.4 ms left is a wait of 1 ms and not an early end. A time already
        // past returns false even if the socket is ready.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Steady::now()).count();
        if (left <= 0) return false;
        const int ready = poll(polled.data(), polled.size(), static_cast<int>(std::min<int64_t>(left, 60'000)));
        if (ready < 0 && errno != EINTR) return false;
        if (polled[1].revents != 0) return false;
        // Errors and hang-ups count as ready too: the TLS call that follows meets them and fails.
        if (polled[0].revents != 0) return true;
    }
}

std::pair<std::string, int> AddressOf(int socket, int (*get)(int, sockaddr*, socklen_t*)) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
        return {text.data(), ntohs(inet.sin_port)};
    }
    const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
    return {text.data(), ntohs(inet6.sin6_port)};
}

}  // namespace

struct GatedServer::Connection {
    Connection(int socket, SSL* ssl, std::atomic<size_t>& open) : socket(socket), ssl(ssl, SSL_free), open(open) {
        ++open;
    }
    ~Connection() {
        // Tells the peer that the stream ends here, which TLS allows only after the handshake. It
        // needs the socket, so the descriptor is closed last; freeing the SSL object does not
        // close it.
        if (isHandshaken) SSL_shutdown(ssl.get());
        ssl.reset();
        close(socket);
        --open;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::string_view Unread() const { return std::string_view(bytes).substr(taken); }

    const int socket;
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl;
    std::atomic<size_t>& open;
    /// What arrived and the library has not read yet, from `taken` on.
    std::string bytes;
    size_t taken = 0;
    Steady::time_point deadline;
    bool isHandshaken = false;
    /// Between requests, until the first byte of the next.
    bool isIdle = false;
    // TLS may have to write before it can read on, as in a handshake. `Advance` sets this from the
    // last TLS error, and the gate polls for the matching event.
    bool wantsToWrite = false;
};

/// A worker's view of a connection, for the library's reading of one request and writing of its reply.
class GatedServer::Stream final : public httplib::Stream {
public:
    Stream(Connection& connection, const Limits& limits, int stopping)
        : connection(connection), limits(limits), stopping(stopping) {}

    bool is_readable() const override {
        // Bytes may already lie in `bytes` or, decrypted, inside the SSL object. The socket stays
        // silent about both, so polling it alone could wait for data that is already here.
        return !connection.Unread().empty() || SSL_pending(connection.ssl.get()) > 0 ||
               WaitFor(connection.socket, POLLIN, stopping, connection.deadline);
    }

    bool is_writable() const override {
        return WaitFor(connection.socket, POLLOUT, stopping, Steady::now() + limits.write);
    }

    ssize_t read(char* into, size_t size) override {
        if (const std::string_view unread = connection.Unread(); !unread.empty()) {
            const size_t count = std::min(size, unread.size());
            std::copy_n(unread.data(), count, into);
            connection.taken += count;
            if (connection.taken == connection.bytes.size()) {
                connection.bytes.clear();
                connection.taken = 0;
            }
            return static_cast<ssize_t>(count);
        }
        // The rest of a body must come by the request's deadline too.
        return Transfer([&] { return SSL_read(connection.ssl.get(), into, Clamp(size)); }, connection.deadline);
    }

    ssize_t write(const char* from, size_t size) override {
        size_t written = 0;
        while (written < size) {
            // One step may move only part of the data, and each gets a fresh time limit. A slow
            // peer that keeps taking bytes is therefore served to the end, while one that takes
            // none fails after `limits.write`.
            const ssize_t count =
                Transfer([&] { return SSL_write(connection.ssl.get(), from + written, Clamp(size - written)); },
                         Steady::now() + limits.write);
            if (count <= 0) return -1;
            written += static_cast<size_t>(count);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = AddressOf(connection.socket, getpeername);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        std::tie(ip, port) = AddressOf(connection.socket, getsockname);
    }

    socket_t socket() const override { return connection.socket; }

private:
    static int Clamp(size_t size) { return static_cast<int>(std::min<size_t>(size, 1 << 30)); }

    /// Repeats a read or a write of the connection's TLS until it moves bytes, fails, or `due` passes.
    template <class Step>
    ssize_t Transfer(const Step& step, Steady::time_point due) const {
        for (;;) {
            const int count = step();
            if (count > 0) return count;
            // Must follow the step directly on the same thread, since it also looks at the
            // thread's OpenSSL error queue. A read may ask to wait for writing, and a write for
            // reading.
            const int error = SSL_get_error(connection.ssl.get(), count);
            const short awaited = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
            if (awaited == 0 || !WaitFor(connection.socket, awaited, stopping, due)) return -1;
        }
    }

    Connection& connection;
    const Limits& limits;
    const int stopping;
};

GatedServer::GatedServer(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                         const Limits& limits)
    : httplib::SSLServer(certificateFile.c_str(), keyFile.c_str()),
      limits(limits),
      stopping(eventfd(0, EFD_CLOEXEC)),
      wakeGate(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      workers(limits.workers) {
    new_task_queue = [] { return new AtOnce; };
    set_keep_alive_timeout(limits.idle.count());
    set_keep_alive_max_count(std::numeric_limits<size_t>::max());
    // This takes the server's logger: setting another would replace it, and a connection that a
    // handler asked to close would be kept open.
    set_logger([](const httplib::Request&, const httplib::Response& response) {
        repliedClose = response.get_header_value("Connection") == "close";
    });
    // Started last, because the gate uses the other members at once.
    gate = std::thread([this] { Gate(); });
}

GatedServer::~GatedServer() {
    {
        const std::lock_guard lock(entering);
        isStopping = true;
        entered.clear();
    }
    // Nobody reads this descriptor, so after one write it stays readable and wakes the gate and
    // every worker that waits in `WaitFor`.
    const uint64_t one = 1;
    (void)!::write(stopping, &one, sizeof one);
    // The gate hands tasks to the workers, so it ends first. Tasks still queued then run, see
    // `isStopping` and drop their connections. The descriptors are closed only when no thread can
    // poll them.
    gate.join();
    workers.shutdown();
    close(stopping);
    close(wakeGate);
}

bool GatedServer::process_and_close_socket(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    auto connection = std::make_unique<Connection>(socket, SSL_new(ssl_context()), open);
    // The count includes this connection: with a limit of 100, the 101st sees 101 and is closed by
    // its destructor on return.
    if (!connection->ssl || open > limits.connections) return false;
    SSL_set_fd(connection->ssl.get(), socket);
    // Partial writes let `Stream::write` count progress piece by piece. The moving buffer lets a
    // write be repeated from another address with the same bytes.
    SSL_set_mode(connection->ssl.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    connection->deadline = Steady::now() + limits.request;
    Enter(std::move(connection));
    return true;
}

void GatedServer::Enter(std::unique_ptr<Connection> connection) {
    {
        const std::lock_guard lock(entering);
        if (isStopping) return;
        entered.push_back(std::move(connection));
    }
    // The eventfd keeps its count, so the wake is not lost when the gate is not polling yet.
    const uint64_t one = 1;
    (void)!::write(wakeGate, &one, sizeof one);
}

void GatedServer::Gate() {
    std::vector<std::unique_ptr<Connection>> waiting;
    std::vector<pollfd> polled;
    for (;;) {
        std::vector<std::unique_ptr<Connection>> arrived;
        {
            const std::lock_guard lock(entering);
            if (isStopping) return;
            arrived.swap(entered);
        }
        // A connection back from a worker may hold its next request already.
        for (auto& connection : arrived) {
            const Progress progress = Advance(*connection);
            if (progress == Progress::Whole) {
                // A std::function must be copyable and a unique_ptr is not, so the task carries a
                // raw pointer and takes ownership again when it runs.
                workers.enqueue([this, taken = connection.release()] { Answer(std::unique_ptr<Connection>(taken)); });
            } else if (progress == Progress::Waits) {
                waiting.push_back(std::move(connection));
            }
        }

        // The order is fixed: the two eventfds come first, so `waiting[i]` is found at `polled[i +
        // 2]` below.
        polled.assign({pollfd{.fd = wakeGate, .events = POLLIN}, pollfd{.fd = stopping, .events = POLLIN}});
        Steady::time_point due = Steady::now() + std::chrono::seconds(60);
        for (const auto& connection : waiting) {
            polled.push_back({.fd = connection->socket, .events = short(connection->wantsToWrite ? POLLOUT : POLLIN)});
            due = std::min(due, connection->deadline);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Steady::now()).count();
        if (poll(polled.data(), polled.size(), static_cast<int>(std::max<int64_t>(left, 0))) < 0 && errno != EINTR) {
            continue;
        }
        if (polled[0].revents != 0) {
            // One read resets the count for all arrivals so far. The list is taken after this, at
            // the top of the loop, so a connection that enters later raises the count again.
            uint64_t count = 0;
            (void)!::read(wakeGate, &count, sizeof count);
        }

        const Steady::time_point now = Steady::now();
        // Closes the gaps in place. If B of A, B, C goes to a worker, A stays, C moves to index 1
        // and `kept` ends at 2. Failed and overdue connections are closed when their slot is
        // overwritten or cut off by the resize.
        size_t kept = 0;
        for (size_t index = 0; index < waiting.size(); ++index) {
            std::unique_ptr<Connection>& connection = waiting[index];
            const Progress progress = polled[index + 2].revents != 0 ? Advance(*connection) : Progress::Waits;
            if (progress == Progress::Whole) {
                workers.enqueue([this, taken = connection.release()] { Answer(std::unique_ptr<Connection>(taken)); });
            } else if (progress == Progress::Waits && now < connection->deadline) {
                if (kept != index) waiting[kept] = std::move(connection);
                ++kept;
            }
        }
        waiting.resize(kept);
    }
}

GatedServer::Progress GatedServer::Advance(Connection& connection) const {
    SSL* const ssl = connection.ssl.get();
    const auto waits = [&](int result) {
        const int error = SSL_get_error(ssl, result);
        connection.wantsToWrite = error == SSL_ERROR_WANT_WRITE;
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? Progress::Waits : Progress::Fails;
    };
    if (!connection.isHandshaken) {
        if (const int result = SSL_accept(ssl); result != 1) return waits(result);
        connection.isHandshaken = true;
    }
    std::array<char, READ_BYTES> chunk{};
    for (;;) {
        switch (ArrivalOf(connection.Unread(), limits.readAheadBytes)) {
            case Arrival::Whole: return Progress::Whole;
            case Arrival::TooLong: return Progress::Fails;
            case Arrival::Partly: break;
        }
        // Reads on until the request is whole or TLS wants more from the socket. Stopping earlier
        // could leave decrypted bytes inside the SSL object, for which poll would not wake the
        // gate.
        const int count = SSL_read(ssl, chunk.data(), chunk.size());
        if (count <= 0) return waits(count);
        // The first bytes of a next request replace the idle deadline with the request's. Later
        // bytes do not move it, so sending slowly gains no time.
        if (connection.isIdle) {
            connection.isIdle = false;
            connection.deadline = Steady::now() + limits.request;
        }
        // Drops what the library has read before more is added: with 500 bytes and `taken` at 400,
        // the last 100 move to the front.
        connection.bytes.erase(0, std::exchange(connection.taken, 0));
        connection.bytes.append(chunk.data(), static_cast<size_t>(count));
    }
}

void GatedServer::Answer(std::unique_ptr<Connection> connection) {
    {
        const std::lock_guard lock(entering);
        if (isStopping) return;
    }
    Stream stream(*connection, limits, stopping);
    bool isClosed = false;
    // The flag belongs to the thread and may still hold the answer to an earlier request.
    repliedClose = false;
    // Ranges are for the handlers that serve them to answer: the library would build a reply of as many as are
    // asked, copies of the whole included.
    const bool isAnswered =
        process_request(stream, false, isClosed, [](httplib::Request& request) { request.ranges.clear(); });
    if (!isAnswered || isClosed || repliedClose) return;
    // Bytes left over are the start of the next request, which therefore gets the request's time
    // limit and not the idle one.
    connection->isIdle = connection->Unread().empty();
    connection->deadline = Steady::now() + (connection->isIdle ? limits.idle : limits.request);
    connection->wantsToWrite = false;
    Enter(std::move(connection));
}

}  // namespace glintrove::backend
