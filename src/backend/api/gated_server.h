#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace glintrove::backend {

/// An HTTPS server on which a slow peer holds no thread. One thread, the gate, takes every connection's handshake and
/// reads each of its requests whole; only then does a worker answer the request, and the connection comes back to the
/// gate to wait for its next one. A request that has not arrived by its deadline has its connection closed.
class GatedServer : public httplib::SSLServer {
public:
    struct Limits {
        /// From a connection's start, or from the first byte of a later request, until the request's head and the
        /// body read ahead have arrived. A body's rest has to arrive by then too.
        std::chrono::milliseconds request = std::chrono::seconds(5);
        /// How long a kept connection may stay silent between requests.
        std::chrono::seconds idle = std::chrono::seconds(1);
        /// How long a reply may wait for the peer to take more of it.
        std::chrono::milliseconds write = std::chrono::seconds(5);
        /// How much of a body the gate reads before a worker takes the request.
        size_t readAheadBytes = 0;
        size_t workers = 1;
        /// Connections beyond this are closed as soon as they come.
        size_t connections = 1;
    };

    /// Fails as the library's server does: `is_valid` tells.
    GatedServer(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                const Limits& limits);
    /// Closes every connection. Call `stop` before.
    ~GatedServer() override;
    GatedServer(const GatedServer&) = delete;
    GatedServer& operator=(const GatedServer&) = delete;

private:
    struct Connection;
    class Stream;

    /// Takes a connection that the library accepted, on its own thread.
    bool process_and_close_socket(socket_t socket) override;

    void Enter(std::unique_ptr<Connection> connection);
    void Gate();
    /// Moves a connection on as far as its bytes allow: whether its request is whole, not yet, or it failed.
    enum class Progress { Waits, Whole, Fails };
    Progress Advance(Connection& connection) const;
    void Answer(std::unique_ptr<Connection> connection);

    const Limits limits;
    /// Readable once the server stops, so that no wait outlasts it.
    const int stopping;
    const int wakeGate;
    std::atomic<size_t> open = 0;

    std::mutex entering;
    bool isStopping = false;
    std::vector<std::unique_ptr<Connection>> entered;

    httplib::ThreadPool workers;
    std::thread gate;
};

}  // namespace glintrove::backend
