#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace glintrove {

/// A real HTTPS server on loopback with a certificate of its own, which answers as a test tells it to.
class TlsServer {
public:
    struct Request {
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        enum class Fault { None, CutOff, Stall };

        std::string body{};
        int status = 200;
        Fault fault = Fault::None;
        /// Each request to the path waits for its answer until this many have arrived.
        size_t heldUntilCount = 0;
    };

    TlsServer();
    ~TlsServer();

    /// Sets the answer for a path such as "/trade". Other paths get status 404.
    void Answer(const std::string& path, Reply reply);
    std::vector<Request> Requests() const;
    /// Ends the next `count` connections in their handshake, before any request, as a server that is full does.
    void RefuseConnections(size_t count);

    /// Such as "https://127.0.0.1:40123".
    std::string Address() const;
    const std::string& CertificatePem() const;
    const std::string& Pin() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace glintrove
