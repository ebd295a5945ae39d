#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct ssl_st;
struct ssl_session_st;

namespace glintrove {

/// How a raw peer reaches a server on loopback.
struct PeerOptions {
    /// The address it speaks from: another loopback address, such as "127.0.0.2", stands for another machine.
    std::string from = "127.0.0.1";
    /// Bounds each wait for the server, the handshake's included.
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
    /// The newest TLS version it offers, such as TLS1_2_VERSION; 0 for the newest both sides speak.
    int tlsVersion = 0;
    /// What the system may hold of what the server sends before the peer reads it; 0 for the system's own choice.
    int receiveBytes = 0;
    /// A session to resume, from `Session` of an earlier peer; null for a whole handshake.
    ssl_session_st* resumed = nullptr;
    /// The TLS 1.2 suites it offers, by OpenSSL's names; empty for OpenSSL's own choice.
    std::string ciphers;
};

/// A TCP connection to a port of 127.0.0.1 that sends whatever it is told, as an attacker's script does.
class RawTcpPeer {
public:
    RawTcpPeer(uint16_t port, const PeerOptions& options);
    ~RawTcpPeer();
    RawTcpPeer(const RawTcpPeer&) = delete;
    RawTcpPeer& operator=(const RawTcpPeer&) = delete;

    bool IsOpen() const { return isOpen; }
    int Socket() const { return socket; }
    bool Send(std::string_view bytes);
    /// Whether the server has ended the connection or sent something, without waiting for it.
    bool HasHeardBack() const;
    /// Ends the connection with a reset, as a peer that vanishes does.
    void Abort();

private:
    int socket;
    bool isOpen = false;
};

/// Speaks TLS straight over a socket and sends whatever it is told, one TLS record a send.
class RawTlsPeer {
public:
    RawTlsPeer(uint16_t port, const PeerOptions& options);
    /// Ends the connection without the TLS close notification.
    ~RawTlsPeer();
    RawTlsPeer(const RawTlsPeer&) = delete;
    RawTlsPeer& operator=(const RawTlsPeer&) = delete;

    bool IsOpen() const { return isOpen; }

    bool Send(std::string_view bytes);
    /// Sends `bytes` in records of `recordBytes` each, gathered into few writes of the socket.
    bool SendInRecords(std::string_view bytes, size_t recordBytes);

    /// Reads until the server ends the connection or falls silent, and counts the bytes, up to `limit`.
    size_t Drain(size_t limit);
    /// Reads at most `count` bytes of the reply, as a reader that takes it slowly does: how many came.
    size_t Take(size_t count);
    std::string ReadToEnd();
    /// One whole reply, head and body, as its Content-Length gives it; nothing if the connection ends first.
    std::optional<std::string> ReadReply();

    /// Whether the server has ended the connection, without waiting for it.
    bool IsEnded();
    /// The name of the suite that the handshake agreed on.
    std::string Cipher() const;

    /// Whether the handshake resumed the session given; the session to resume on another connection, which the
    /// caller frees with SSL_SESSION_free, or null when the server gave none.
    bool IsResumed() const;
    ssl_session_st* Session() const;
    /// Ends the connection with a reset and no TLS close notification.
    void Abort();
    /// Shuts the sending side of the connection, as a client that has sent all it will does, and goes on reading.
    void ShutSending();

    /// The first flight of a TLS client, ready to be sent again on any connection: a handshake's whole cost for the
    /// server and none for the sender.
    static std::string ClientHello();

private:
    void ReadEach(size_t limit, const std::function<bool(std::string_view)>& take);

    RawTcpPeer tcp;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> ssl;
    bool isOpen = false;
};

}  // namespace glintrove
