#pragma once

#include <thread>

#include "backend/api/identity.h"

namespace glintrove::backend {

class GatedServer;

/// The HTTPS side of the backend: the game's API under "/api", and the asset bundles under "/assets".
class WebServer {
public:
    /// Binds the port (0 takes a free one), and throws when it cannot. Nothing is answered before `Serve`.
    WebServer(const Identity& identity, const std::string& listenAddress, uint16_t port);
    ~WebServer();

    uint16_t Port() const { return port; }

    /// Answers on its own threads until this object ends. `api` must live as long.
    void Serve(GameApi& api, const std::filesystem::path& bundleFolder);

private:
    std::unique_ptr<GatedServer> server;
    uint16_t port = 0;
    std::jthread thread;
};

}  // namespace glintrove::backend
