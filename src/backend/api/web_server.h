#pragma once

#include <filesystem>
#include <memory>

#include "backend/api/identity.h"

struct MHD_Daemon;

namespace glintrove::backend {

/// The HTTPS side of the backend: the game's API under "/api", and the asset bundles under "/assets". Connections are
/// served by a few threads, each waiting on many of them at once, so that no slow or silent peer holds a thread.
class WebServer {
public:
    /// Binds the port (0 takes a free one), and throws when it cannot. Nothing is answered before `Serve`.
    WebServer(const Identity& identity, const std::string& listenAddress, uint16_t port);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    uint16_t Port() const { return port; }

    /// Answers on its own threads until this object ends, and throws when it cannot start. `api` must live as long.
    void Serve(GameApi& api, const std::filesystem::path& bundleFolder);

    struct Routes;

private:
    std::string certificate;
    std::string key;
    int listener = -1;
    uint16_t port = 0;
    std::unique_ptr<Routes> routes;
    MHD_Daemon* daemon = nullptr;
};

}  // namespace glintrove::backend
