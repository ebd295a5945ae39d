/*
 * Puts this class's own socket calls under a GnuTLS session, and manages the key that seals
 * session tickets. `Carry` installs the callbacks, which find their object again through the
 * session's transport pointer. `Pull` counts what is read until `OnHandshakeMessage` sees the
 * peer's Finished message, after which the limit no longer applies.
 */
#include "backend/api/tls_transport.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

namespace glintrove::backend {

TicketKey::TicketKey() {
    if (gnutls_session_ticket_key_generate(&key) != GNUTLS_E_SUCCESS)
        throw std::runtime_error("Cannot make a key for TLS tickets");
}

TicketKey::~TicketKey() {
    // The key is wiped before its memory is freed; `gnutls_memset` is used because a plain
    // `memset` here could be optimised away.
    gnutls_memset(key.data, 0, key.size);
    gnutls_free(key.data);
}

void TicketKey::Enable(gnutls_session_t session) const {
    gnutls_session_ticket_enable_server(session, &key);
}

void TlsTransport::Carry(gnutls_session_t session) {
    gnutls_transport_set_ptr(session, this);
    gnutls_transport_set_pull_function(session, &Pull);
    gnutls_transport_set_vec_push_function(session, &Push);
    gnutls_handshake_set_hook_function(session, GNUTLS_HANDSHAKE_FINISHED, GNUTLS_HOOK_POST, &OnHandshakeMessage);
}

ssize_t TlsTransport::Pull(gnutls_transport_ptr_t context, void* into, size_t size) {
    TlsTransport& self = *static_cast<TlsTransport*>(context);
    if (!self.isHandshaken) {
        if (self.handshakeBytes >= HANDSHAKE_BYTES) {
            errno = ECONNRESET;
            return -1;
        }
        // Cutting the read keeps the total from passing the limit: after 60000 bytes at most 5536
        // more are read, and the next call fails.
        size = std::min(size, HANDSHAKE_BYTES - self.handshakeBytes);
    }
    const ssize_t got = recv(self.socket, into, size, 0);
    // The library takes the end of what a peer sends for the end of the connection.
    if (got == 0 && self.isAnswerAwaited) {
        // GnuTLS takes this as nothing to read yet. The end is not lost, as a later `recv` returns
        // 0 again.
        errno = EAGAIN;
        return -1;
    }
    if (got > 0 && !self.isHandshaken) self.handshakeBytes += static_cast<size_t>(got);
    return got;
}

ssize_t TlsTransport::Push(gnutls_transport_ptr_t context, const giovec_t* pieces, int count) {
    msghdr message{.msg_iov = const_cast<iovec*>(pieces), .msg_iovlen = static_cast<size_t>(count)};
    // Without `MSG_NOSIGNAL`, writing to a closed connection would raise SIGPIPE, which by default
    // ends the process.
    return sendmsg(static_cast<TlsTransport*>(context)->socket, &message, MSG_NOSIGNAL);
}

int TlsTransport::OnHandshakeMessage(gnutls_session_t session, unsigned, unsigned, unsigned isIncoming,
                                     const gnutls_datum_t*) {
    TlsTransport& self = *static_cast<TlsTransport*>(gnutls_transport_get_ptr(session));
    // The flag is exchanged only for an incoming message, so the server's own Finished leaves it
    // alone, and the callback runs at most once.
    if (isIncoming && !std::exchange(self.isHandshaken, true) && self.onHandshaken) self.onHandshaken();
    return 0;
}

}  // namespace glintrove::backend
