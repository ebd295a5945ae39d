#include "backend/api/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "platform/files.h"

namespace glintrove::backend {
namespace {

/// Each open connection holds a thread.
constexpr size_t THREADS = 160;
/// Short, because the server cannot stop before its idle connections have timed out.
constexpr time_t IDLE_CONNECTION_SECONDS = 1;
constexpr size_t MAX_BODY_BYTES = 512 * 1024;

void AnswerCall(GameApi& api, const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& read) {
    // Counted here, because the library's own limit misses chunked and compressed bodies.
    std::string body;
    const bool isWhole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t size) {
        return body.append(bytes, size).size() <= MAX_BODY_BYTES;
    });
    if (!isWhole) response.set_header("Connection", "close");
    response.status = 200;
    response.set_content(
        isWhole ? api.Handle(request.matches[1].str(), body, request.get_header_value("cs")) : api.Refuse(BAD_REQUEST),
        "application/json");
}

void AnswerAsset(const std::filesystem::path& folder, const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    std::optional<std::string> bytes = IsPlainFileName(name) ? ReadFile(folder / name) : std::nullopt;
    if (!bytes) {
        response.status = 404;
        return;
    }
    response.body = std::move(*bytes);
    response.set_header("Content-Type", "application/octet-stream");
}

/// Turns away, before its body is read, whatever has no route.
httplib::Server::HandlerResponse RefuseStrangers(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || (request.method == "POST" && request.path.starts_with("/api/"))) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

WebServer::WebServer(const Identity& identity, const std::string& listenAddress, uint16_t wantedPort)
    : server(std::make_unique<httplib::SSLServer>(identity.certificateFile.c_str(), identity.keyFile.c_str())) {
    // The library's default would share the port with any other server that listens on it.
    const auto listener = std::make_shared<socket_t>();
    server->set_socket_options([listener](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    server->set_tcp_nodelay(true);
    const int bound = wantedPort == 0                                   ? server->bind_to_any_port(listenAddress)
                      : server->bind_to_port(listenAddress, wantedPort) ? wantedPort
                                                                        : -1;
    if (bound <= 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", listenAddress, wantedPort));
    port = static_cast<uint16_t>(bound);
    // The library queues only five connections, and one game opens more than that at once.
    listen(*listener, SOMAXCONN);
}

WebServer::~WebServer() {
    server->stop();
}

void WebServer::Serve(GameApi& api, const std::filesystem::path& bundleFolder) {
    server->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    server->set_keep_alive_timeout(IDLE_CONNECTION_SECONDS);
    server->set_keep_alive_max_count(std::numeric_limits<size_t>::max());
    server->set_pre_routing_handler(RefuseStrangers);
    server->Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("Glintrove\n", "text/plain");
    });
    server->Get("/assets/(.*)", std::bind_front(AnswerAsset, bundleFolder));
    server->Post("/api/([^]*)", httplib::Server::HandlerWithContentReader(std::bind_front(AnswerCall, std::ref(api))));

    thread = std::jthread([this] { server->listen_after_bind(); });
    // Only a running server can be stopped.
    while (!server->is_running()) std::this_thread::yield();
}

}  // namespace glintrove::backend
