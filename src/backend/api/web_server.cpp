#include "backend/api/web_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gnutls/gnutls.h>
#include <microhttpd.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <optional>
#include <thread>

#include "backend/api/body_allowance.h"
#include "backend/api/call_lanes.h"
#include "backend/api/connection_deadlines.h"
#include "backend/api/connection_places.h"
#include "backend/api/handshake_turns.h"
#include "backend/api/replies.h"
#include "backend/api/request_body.h"
#include "backend/api/request_framing.h"
#include "backend/api/request_head.h"
#include "backend/api/tls_transport.h"
#include "backend/log_limiter.h"
#include "platform/files.h"
#include "platform/log.h"

namespace glintrove::backend {
namespace {

using namespace std::chrono_literals;
using Clock = ConnectionDeadlines::Clock;

/// What a connection may hold of a request's head and of its reply's head. A head of 64 KiB fits if its lines are
/// long; the library keeps a note of each line beside it, so a head of 100-byte lines fits up to about 48 KiB.
constexpr size_t CONNECTION_BYTES = 80 * 1024;
/// A few games on one machine, or a household behind one address, open far fewer: a game opens up to 6 at once.
constexpr unsigned CONNECTIONS_PER_ADDRESS = 192;
constexpr unsigned CONNECTIONS = 512;
static_assert(CONNECTIONS_PER_ADDRESS <= CallLanes::MAX_WAITING, "a caller's calls wait for their turn");
/// No call takes arguments in its query; a few go through, for a client that adds its own.
constexpr ptrdiff_t MAX_ARGUMENTS = 64;
/// Below this many free places, each newcomer ends a connection that waits, of an address that holds more than its own.
constexpr unsigned ROOM_FOR_NEWCOMERS = 64;
/// New connections from one address: a game opens 6 at once, the bench 64, a test hundreds a second.
constexpr double ARRIVAL_BURST = 512, ARRIVALS_PER_SECOND = 1024;
/// Handshakes in progress for one address; its other new connections wait their turn, unread, as long as a request
/// may take to arrive, and as many of them as the address may hold.
constexpr HandshakeTurns::Limits HANDSHAKE_TURNS{2, CONNECTIONS_PER_ADDRESS, 2 * CONNECTIONS, 5s};
/// From a connection's start, or from the end of the reply before, until the request has arrived whole. A kept
/// connection may be silent a while before its next request begins: longer than the game uses one again (under two
/// seconds), since the library counts silence in whole seconds and a close would cross a request on its way.
constexpr auto REQUEST_TIME = 5s;
constexpr auto IDLE_TIME = 3s;
/// How long a connection may be silent, or a reply wait for the peer to take more of it.
constexpr unsigned SILENCE_SECONDS = 5;
/// How long a stopping server waits for the answers that it has to be sent.
constexpr auto STOPPING_TIME = 250ms;
/// What the system may hold of a reply that its peer has yet to take, beyond what the peer has room for: the rest
/// waits in the reply's pieces. Otherwise it grows to megabytes for each slow reader, outside the process.
constexpr int SENT_BYTES = 64 * 1024;

unsigned Threads() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, 16U);
}

/// The threads that run calls which only read; those that write take turns on one more.
unsigned Readers() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, 8U);
}

/// Whether a connection has been ended, by a reset of its peer or for a newcomer, while its call waited: nobody would
/// read the answer, and running the call would spend the lane's time, which the callers still waiting share, for
/// nothing. A peer that has only shut its sending side, as HTTP lets it once its request is whole, still waits for the
/// answer, and is not told from one that has closed until the answer reaches it.
bool IsEnded(int socket) {
    pollfd state{.fd = socket, .events = 0, .revents = 0};
    return poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void LogLibrary(void*, const char* format, va_list arguments) {
    // A handshake that fails is logged so, which a peer that leaves in its handshake causes at will, thousands of times
    // a second: those are held apart, so that they hold back none of the rest, and only a line that is written is
    // formatted.
    static LogLimiter failedHandshakes, others;
    LogLimiter& limiter = std::string_view(format).starts_with("Error: received handshake message out of context")
                              ? failedHandshakes
                              : others;
    const auto heldBack = limiter.Admit();
    if (!heldBack) return;
    std::array<char, 512> line{};
    vsnprintf(line.data(), line.size(), format, arguments);
    std::string_view text(line.data());
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    Log::Warn("HTTPS: {}{}", text, LogLimiter::HeldBack(*heldBack));
}

}  // namespace

/// What the library's callbacks share; each of them runs on the thread that serves its connection.
struct WebServer::Routes {
    Routes(GameApi& api, std::filesystem::path bundleFolder) : api(api), bundleFolder(std::move(bundleFolder)) {}
    Routes(const Routes&) = delete;
    Routes& operator=(const Routes&) = delete;

    GameApi& api;
    const std::filesystem::path bundleFolder;
    ConnectionDeadlines deadlines;
    ConnectionPlaces places{{CONNECTIONS, CONNECTIONS_PER_ADDRESS, ROOM_FOR_NEWCOMERS},
                            {ARRIVAL_BURST, ARRIVALS_PER_SECOND}};
    BodyAllowance bodies{RequestBody::SHARED_BYTES};
    /// Calls handed to the lanes whose answers have not been sent.
    std::atomic<size_t> awaited = 0;
    CallLanes lanes{Readers(),
                    {[this] { return api.BeginWrites(); }, [this] { return api.WritesHold(); },
                     [this] { return api.CommitWrites(); }}};
    std::optional<HandshakeTurns> turns;
    const TicketKey ticketKey;

    /// One request, from its first line on.
    struct Request {
        Routes& routes;
        ConnectionDeadlines::Watched* deadline = nullptr;
        ConnectionPlaces::Place* place = nullptr;
        uint32_t address = 0;
        int socket = -1;
        bool isStarted = false;
        bool isPosted = false;
        /// The status of the refusal that a flaw found before the request's head was whole calls for.
        unsigned flaw = 0;
        RequestBody body{routes.bodies, address, socket};
        /// Set on the thread that ran the call, before it resumes the connection.
        std::optional<PiecedText> answer;
        std::optional<CheckedCall> call;
        bool isAwaited = false;

        ~Request() { Answered(); }

        void Answered() {
            if (isAwaited) --routes.awaited;
            isAwaited = false;
        }
    };

    /// One connection, from its start to its close.
    struct Peer {
        ConnectionDeadlines::Watched* deadline;
        ConnectionPlaces::Place* place;
        std::optional<uint32_t> address;
        TlsTransport transport;
    };

    static Peer* PeerOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Peer*>(info->socket_context) : nullptr;
    }

    static std::optional<uint32_t> AddressOf(const sockaddr* address) {
        if (address->sa_family != AF_INET) return std::nullopt;
        return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
    }

    static int SocketOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        return info ? info->connect_fd : -1;
    }

    /// A new request on the connection.
    static Request* NewRequest(Routes& routes, MHD_Connection* connection) {
        const Peer* peer = PeerOf(connection);
        return new Request{routes, peer ? peer->deadline : nullptr, peer ? peer->place : nullptr,
                           peer ? peer->address.value_or(0) : 0, SocketOf(connection)};
    }

    /// A connection whose turn for a handshake has come.
    void Admit(MHD_Daemon* daemon, int socket, const sockaddr_in& address) {
        if (!places.Admits(address.sin_addr.s_addr)) {
            close(socket);
            turns->Done(address.sin_addr.s_addr);
        } else if (MHD_add_connection(daemon, socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                   MHD_YES) {
            // The library has closed the socket, and may or may not have told of it.
            turns->Done(address.sin_addr.s_addr);
        }
    }

    static void OnConnection(void* routes, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        Routes& self = *static_cast<Routes*>(routes);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const int socket = SocketOf(connection);
            // Else the first reply waits for the peer to acknowledge the end of the handshake.
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &SENT_BYTES, sizeof SENT_BYTES);
            const MHD_ConnectionInfo* client = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
            const std::optional<uint32_t> address = client ? AddressOf(client->client_addr) : std::nullopt;
            const auto handshaken = [&self, address] {
                if (address) self.turns->Done(*address);
            };
            auto* peer = new Peer{self.deadlines.Watch(socket, Clock::now() + REQUEST_TIME),
                                  self.places.Take(socket, address), address, TlsTransport(socket, handshaken)};
            *context = peer;
            if (const MHD_ConnectionInfo* tls =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_GNUTLS_SESSION)) {
                const auto session = static_cast<gnutls_session_t>(tls->tls_session);
                peer->transport.Carry(session);
                self.ticketKey.Enable(session);
            }
        } else if (auto* peer = static_cast<Peer*>(*context)) {
            self.deadlines.Forget(peer->deadline);
            self.places.Leave(peer->place);
            if (!peer->transport.IsHandshaken() && peer->address) self.turns->Done(*peer->address);
            delete peer;
        }
    }

    /// Called once a request's first line has arrived, through the handshake.
    static void* OnRequest(void* routes, const char* target, MHD_Connection* connection) {
        Routes& self = *static_cast<Routes*>(routes);
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, SILENCE_SECONDS);
        if (Peer* peer = PeerOf(connection)) self.places.Begin(peer->place);
        Request* request = NewRequest(self, connection);
        // The library reads the query's arguments next, each into the connection's memory, and a query of many runs
        // it out with no room left even for a refusal. Nothing here reads them, so a long list is cut off unread, in
        // the library's own copy of the request line, and the request refused.
        if (char* query = const_cast<char*>(std::strchr(target, '?'));
            query && std::count(query, query + std::strlen(query), '&') >= MAX_ARGUMENTS) {
            query[1] = '\0';
            request->flaw = MHD_HTTP_BAD_REQUEST;
        }
        return request;
    }

    /// Once the reply has gone, the connection waits for the next request.
    static void OnEnd(void* routes, MHD_Connection* connection, void** request, MHD_RequestTerminationCode) {
        delete static_cast<Request*>(*request);
        *request = nullptr;
        MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT,
                                  static_cast<unsigned>(std::chrono::seconds(IDLE_TIME).count()));
        if (Peer* peer = PeerOf(connection)) {
            peer->transport.AwaitAnswer(false);
            static_cast<Routes*>(routes)->places.Finish(peer->place);
            peer->deadline->Until(Clock::now() + IDLE_TIME + REQUEST_TIME);
        }
    }

    static MHD_Result Send(MHD_Connection* connection, Request& request, unsigned status, const Reply& reply) {
        if (request.deadline) request.deadline->Until(ConnectionDeadlines::NEVER);
        if (request.place) request.routes.places.Answer(request.place);
        return MHD_queue_response(connection, status, reply.get());
    }

    /// Nothing may be thrown through the library: a request that fails so has its connection closed.
    static MHD_Result Answer(void* routes, MHD_Connection* connection, const char* url, const char* method,
                             const char* version, const char* bytes, size_t* size, void** state) {
        try {
            return Route(routes, connection, url, method, version, bytes, size, state);
        } catch (const std::exception& error) {
            static LogLimiter limiter;
            if (const auto heldBack = limiter.Admit())
                Log::Error("Failed to answer {} {}: {}{}", method, url, error.what(), LogLimiter::HeldBack(*heldBack));
            return MHD_NO;
        }
    }

    static MHD_Result Route(void* routes, MHD_Connection* connection, const char* url, const char* method,
                            const char* version, const char* bytes, size_t* size, void** state) {
        Routes& self = *static_cast<Routes*>(routes);
        if (!*state) *state = NewRequest(self, connection);
        Request& request = *static_cast<Request*>(*state);
        const std::string_view path = url;
        const bool isCall = std::string_view(method) == MHD_HTTP_METHOD_POST && path.starts_with("/api/");
        const bool isGet = std::string_view(method) == MHD_HTTP_METHOD_GET;
        if (!request.isStarted) {
            request.isStarted = true;
            // Turned away before its body is read. Only these replies come before the request is whole, and they
            // close the connection.
            if (const unsigned flaw = request.flaw ? request.flaw : FramingFlaw(connection, version))
                return Reject(connection, request, flaw);
            if (!isGet && !isCall) return Send(connection, request, MHD_HTTP_NOT_FOUND, Text("", nullptr));
            if (!isCall) return MHD_YES;
            uint64_t length = 0;
            const std::string_view declared = HeaderValue(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
            std::from_chars(declared.data(), declared.data() + declared.size(), length);
            // A body of known length is made room for at once, or refused before it is read.
            if (length > RequestBody::MOST_BYTES ||
                HeaderValue(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data") ||
                !request.body.Reserve(length))
                return Refuse(connection, request);
            return MHD_YES;
        }
        if (*size > 0) {
            // What a GET sends is not read into anything.
            const bool fits = !isCall || request.body.Take({bytes, *size});
            *size = 0;
            return fits ? MHD_YES : Refuse(connection, request);
        }
        if (Peer* peer = PeerOf(connection)) peer->transport.AwaitAnswer(true);
        if (isGet) {
            if (path == "/") return Send(connection, request, MHD_HTTP_OK, Text("Glintrove\n", "text/plain"));
            if (!path.starts_with("/assets/")) return Send(connection, request, MHD_HTTP_NOT_FOUND, Text("", nullptr));
            const auto& [status, reply] =
                AssetReply(self.bundleFolder, path.substr(std::string_view("/assets/").size()),
                           MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_RANGE));
            return Send(connection, request, status, reply);
        }
        if (request.answer) {
            request.Answered();
            return Send(connection, request, MHD_HTTP_OK, AnswerReply(std::move(*request.answer)));
        }
        if (request.isPosted) return MHD_NO;
        request.isPosted = true;
        // The call runs on threads of its own, and the connection waits, taking no turn of its thread, until the
        // answer is there; however long that takes, the connection is not cut short. A caller with too many calls
        // waiting, and any caller once the server stops, is turned away with the refusal of a body that finds no room.
        if (request.deadline) request.deadline->Until(ConnectionDeadlines::NEVER);
        MHD_suspend_connection(connection);
        request.isAwaited = true;
        ++self.awaited;
        const auto finish = [&request, connection](CallLanes::Outcome outcome) {
            if (outcome != CallLanes::Outcome::Done) {
                request.answer.emplace();
                request.answer->Add(
                    request.routes.api.Refuse(outcome == CallLanes::Outcome::Undone ? SERVER_FAULT : BAD_REQUEST));
            }
            MHD_resume_connection(connection);
        };
        // A call whose connection has ended by its turn, or whose body was let go for another's, is not run: the
        // library closes the connection on taking it up again without an answer.
        const int socket = request.socket;
        const uint32_t address = request.address;
        // Every call is checked on the threads that read, the addresses taking turns there, and a read runs there at
        // once: all that costs in proportion to a body is spent away from the threads that serve the connections. A
        // write then waits for its turn at the write lane holding only its body's bytes, and is parsed when it runs.
        // Once it is handed on, its check's task must not touch the request, which may be answered and gone.
        const auto isHandedOn = std::make_shared<bool>(false);
        CallLanes::Task check{
            [&self, &request, finish, socket, address, isHandedOn, name = path.substr(std::string_view("/api/").size()),
             signature = HeaderValue(connection, "cs")] {
                if (socket >= 0 && IsEnded(socket)) return;
                size_t bodyBytes = 0;
                const bool isChecked = request.body.Use([&](const std::string& text) {
                    bodyBytes = text.size();
                    std::variant<CheckedCall, PiecedText> checked = self.api.Check(name, text, signature);
                    if (PiecedText* refusal = std::get_if<PiecedText>(&checked)) {
                        request.answer = std::move(*refusal);
                        return;
                    }
                    request.call = std::get<CheckedCall>(checked);
                    if (request.call->isRead) request.answer = self.api.Read(*request.call);
                });
                // Answered, its body has served.
                if (!isChecked || request.answer) return request.body.Drop();
                CallLanes::Task write{
                    [&self, &request, socket] {
                        if (socket >= 0 && IsEnded(socket)) return;
                        request.body.Use([&](const std::string&) { request.answer = self.api.Write(*request.call); });
                        request.body.Drop();
                    },
                    finish, bodyBytes};
                *isHandedOn = true;
                if (!self.lanes.PostWrite({address, request.call->accountId}, std::move(write))) {
                    *isHandedOn = false;
                    request.answer.emplace();
                    request.answer->Add(self.api.Refuse(BAD_REQUEST));
                }
            },
            [finish, isHandedOn](CallLanes::Outcome outcome) {
                if (!*isHandedOn) finish(outcome);
            }};
        if (!self.lanes.PostRead(address, std::move(check))) finish(CallLanes::Outcome::Refused);
        return MHD_YES;
    }

    /// A request that is not read further: the connection is closed after the refusal.
    static MHD_Result Reject(MHD_Connection* connection, Request& request, unsigned status) {
        Reply reply = Text("", nullptr);
        MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONNECTION, "close");
        return Send(connection, request, status, reply);
    }

    /// The connection is closed after the refusal, and the rest of the body is never read.
    static MHD_Result Refuse(MHD_Connection* connection, Request& request) {
        Reply reply = Text(request.routes.api.Refuse(BAD_REQUEST), "application/json");
        MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONNECTION, "close");
        return Send(connection, request, MHD_HTTP_OK, reply);
    }
};

WebServer::WebServer(const Identity& identity, const std::string& listenAddress, uint16_t wantedPort)
    : certificate(ReadFile(identity.certificateFile).value_or("")), key(ReadFile(identity.keyFile).value_or("")) {
    if (certificate.empty() || key.empty()) throw std::runtime_error("Cannot read the server's certificate or key");
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wantedPort)};
    const int yes = 1;
    // SO_REUSEADDR alone: no other server may share the port.
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    socklen_t size = sizeof address;
    if (listener < 0 || inet_pton(AF_INET, listenAddress.c_str(), &address.sin_addr) != 1 ||
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", listenAddress, wantedPort));
    }
    port = ntohs(address.sin_port);
}

WebServer::~WebServer() {
    if (daemon) {
        routes->turns->Stop();
        // Every call still running resumes its connection first: the library must not stop with one suspended. The
        // answers, refusals of the calls that were waiting among them, go out before the connections close.
        routes->lanes.Stop();
        for (const auto end = Clock::now() + STOPPING_TIME; routes->awaited > 0 && Clock::now() < end;)
            std::this_thread::sleep_for(1ms);
        MHD_stop_daemon(daemon);
    }
    if (listener >= 0) close(listener);
}

void WebServer::Serve(GameApi& api, const std::filesystem::path& bundleFolder) {
    routes = std::make_unique<Routes>(api, bundleFolder);
    Routes* const shared = routes.get();
    const auto number = [](auto value) { return MHD_OptionItem{.value = static_cast<intptr_t>(value)}; };
    const auto pointer = [](const void* value) { return MHD_OptionItem{.ptr_value = const_cast<void*>(value)}; };
    const auto callback = [](auto function, void* context) {
        return MHD_OptionItem{.value = reinterpret_cast<intptr_t>(function), .ptr_value = context};
    };
    const auto option = [](MHD_OPTION name, MHD_OptionItem item) {
        item.option = name;
        return item;
    };
    // The logger comes first, so that the library logs nothing of the rest elsewhere.
    std::array options{
        option(MHD_OPTION_EXTERNAL_LOGGER, callback(&LogLibrary, nullptr)),
        option(MHD_OPTION_HTTPS_MEM_CERT, pointer(certificate.c_str())),
        option(MHD_OPTION_HTTPS_MEM_KEY, pointer(key.c_str())),
        option(MHD_OPTION_HTTPS_PRIORITIES, pointer(TLS_PRIORITIES.data())),
        option(MHD_OPTION_THREAD_POOL_SIZE, number(Threads())),
        // A place is free at once when a newcomer's arrival ends its connection, and otherwise when the library
        // reports the connection closed, before its peer can see the close; this only bounds what a thread may hold
        // of the connections that were ended but that it has yet to close.
        option(MHD_OPTION_CONNECTION_LIMIT, number(2 * CONNECTIONS)),
        option(MHD_OPTION_CONNECTION_MEMORY_LIMIT, number(CONNECTION_BYTES)),
        option(MHD_OPTION_CONNECTION_TIMEOUT, number(SILENCE_SECONDS)),
        option(MHD_OPTION_NOTIFY_CONNECTION, callback(&Routes::OnConnection, shared)),
        option(MHD_OPTION_URI_LOG_CALLBACK, callback(&Routes::OnRequest, shared)),
        option(MHD_OPTION_NOTIFY_COMPLETED, callback(&Routes::OnEnd, shared)),
        option(MHD_OPTION_UNESCAPE_CALLBACK, callback(&Unescape, nullptr)),
        MHD_OptionItem{.option = MHD_OPTION_END},
    };
    // Polling, not epoll: with epoll the library takes a connection in its handshake to have more to read until it
    // reads nothing itself, which only the TLS layer does then, so that such a connection spins its thread.
    // Connections come in through `HandshakeTurns`, which accepts them.
    daemon = MHD_start_daemon(MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_TLS |
                                  MHD_USE_ERROR_LOG | MHD_USE_NO_LISTEN_SOCKET,
                              0, nullptr, nullptr, &Routes::Answer, shared, MHD_OPTION_ARRAY, options.data(),
                              MHD_OPTION_END);
    if (!daemon) throw std::runtime_error("Cannot start serving HTTPS");
    routes->turns.emplace(listener, HANDSHAKE_TURNS, [shared, daemon = daemon](int socket, const sockaddr_in& address) {
        shared->Admit(daemon, socket, address);
    });
    routes->turns->Start();
}

}  // namespace glintrove::backend
