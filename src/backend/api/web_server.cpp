#include "backend/api/web_server.h"

#include <fmt/format.h>

#include "backend/api/bundle_file.h"
#include "backend/api/gated_server.h"
#include "platform/files.h"

namespace glintrove::backend {
namespace {

constexpr size_t MAX_BODY_BYTES = 512 * 1024;
/// Only requests that have arrived whole hold a worker. A game opens several connections at once, each kept between
/// its calls, and the gate holds those.
constexpr GatedServer::Limits LIMITS{
    .readAheadBytes = MAX_BODY_BYTES + 1,
    .workers = 64,
    .connections = 900,
};
/// Bundles are sent in pieces of this size, straight from their files.
constexpr size_t BUNDLE_PIECE_BYTES = 64 * 1024;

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

/// Sends `length` bytes of `file` from `first` on, a piece at a time.
void SendPart(httplib::Response& response, std::shared_ptr<const BundleFile> file, uint64_t first, uint64_t length) {
    response.set_content_provider(length, "application/octet-stream",
                                  [file = std::move(file), first, piece = std::vector<char>()](
                                      size_t offset, size_t count, httplib::DataSink& sink) mutable {
                                      piece.resize(std::min(count, BUNDLE_PIECE_BYTES));
                                      const ssize_t read = file->Read(first + offset, piece.data(), piece.size());
                                      return read > 0 && sink.write(piece.data(), static_cast<size_t>(read));
                                  });
}

void AnswerAsset(const std::filesystem::path& folder, const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    std::optional<BundleFile> opened = IsPlainFileName(name) ? BundleFile::Open(folder / name) : std::nullopt;
    if (!opened) {
        response.status = 404;
        return;
    }
    const auto file = std::make_shared<const BundleFile>(std::move(*opened));
    const uint64_t size = file->Size();
    const AskedRange asked =
        request.has_header("Range") ? AskedRange::Read(request.get_header_value("Range"), size) : AskedRange{};
    switch (asked.kind) {
        case AskedRange::Kind::Whole:
            response.status = 200;
            SendPart(response, file, 0, size);
            return;
        case AskedRange::Kind::Part:
            response.status = 206;
            response.set_header("Content-Range",
                                fmt::format("bytes {}-{}/{}", asked.first, asked.first + asked.length - 1, size));
            SendPart(response, file, asked.first, asked.length);
            return;
        case AskedRange::Kind::Beyond:
            response.status = 416;
            response.set_header("Content-Range", fmt::format("bytes */{}", size));
            return;
    }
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
    : server(std::make_unique<GatedServer>(identity.certificateFile, identity.keyFile, LIMITS)) {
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
