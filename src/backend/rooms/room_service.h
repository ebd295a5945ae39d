#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace glintrove::backend {

/// The real-time service in which versus matches meet. It serves on its own thread from construction to destruction.
class RoomService {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be bound.
    RoomService(const std::string& listenAddress, uint16_t port);
    ~RoomService();

    uint16_t Port() const;

private:
    class Server;

    std::unique_ptr<Server> server;
    std::jthread thread;
};

}  // namespace glintrove::backend
