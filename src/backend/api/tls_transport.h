#pragma once

#include <gnutls/gnutls.h>

#include <cstddef>
#include <functional>
#include <string_view>

namespace glintrove::backend {

/// What TLS 1.2 offers is what TLS 1.3 has alone: keys agreed afresh for each session, and ciphers that check what they
/// decrypt. A TLS 1.2 ticket would hold the session's keys under the server's ticket key alone, for as long as that
/// lasts; a TLS 1.3 one is only a key from which a resumed session agrees on new keys of its own.
inline constexpr std::string_view TLS_PRIORITIES =
    "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2:-KX-ALL:+ECDHE-RSA:+ECDHE-ECDSA:-CIPHER-ALL:+AES-256-GCM:+AES-128-GCM:"
    "+CHACHA20-POLY1305:-MAC-ALL:+AEAD:%NO_TICKETS_TLS12";

/// Seals the tickets with which a client resumes a session without a whole handshake. Made anew at each start.
class TicketKey {
public:
    TicketKey();
    ~TicketKey();
    TicketKey(const TicketKey&) = delete;
    TicketKey& operator=(const TicketKey&) = delete;

    /// Lets `session` hand out and take back tickets sealed with this key, which must outlive it.
    void Enable(gnutls_session_t session) const;

private:
    gnutls_datum_t key{};
};

/// Reads and writes one connection's socket for its TLS session, so that the TLS layer cannot gather more of a
/// handshake than a game sends: it would gather whatever length a handshake message declares before it checks any of
/// it.
class TlsTransport {
public:
    /// What may be read of a connection before its handshake is done. A game's whole handshake is a few KiB.
    static constexpr size_t HANDSHAKE_BYTES = 64 * 1024;

    /// `onHandshaken` is called once the client's Finished has come, whichever side finished first.
    TlsTransport(int socket, std::function<void()> onHandshaken)
        : socket(socket), onHandshaken(std::move(onHandshaken)) {}
    TlsTransport(const TlsTransport&) = delete;
    TlsTransport& operator=(const TlsTransport&) = delete;

    /// `session` reads and writes through this from now on; this must outlive it.
    void Carry(gnutls_session_t session);
    bool IsHandshaken() const { return isHandshaken; }
    /// Whether a request has arrived whole and waits for its answer. Meanwhile a peer that has shut its sending side,
    /// as HTTP lets it, is not taken to have gone: its end is read once the answer has gone. The library reads nothing
    /// while a request waits or its answer is sent, so the end that is left unread costs no turn of its thread.
    void AwaitAnswer(bool isAwaited) { isAnswerAwaited = isAwaited; }

private:
    static ssize_t Pull(gnutls_transport_ptr_t context, void* into, size_t size);
    static ssize_t Push(gnutls_transport_ptr_t context, const giovec_t* pieces, int count);
    static int OnHandshakeMessage(gnutls_session_t session, unsigned, unsigned, unsigned isIncoming,
                                  const gnutls_datum_t*);

    const int socket;
    std::function<void()> onHandshaken;
    bool isHandshaken = false;
    bool isAnswerAwaited = false;
    size_t handshakeBytes = 0;
};

}  // namespace glintrove::backend
