#include "support/raw_peers.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <stdexcept>

namespace glintrove {
namespace {

SSL_CTX* Context(int tlsVersion) {
    const auto make = [](int newest) {
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_max_proto_version(context, newest);
        return std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>(context, SSL_CTX_free);
    };
    static const auto newest = make(0), older = make(TLS1_2_VERSION);
    return tlsVersion == TLS1_2_VERSION ? older.get() : newest.get();
}

void FreeSsl(ssl_st* ssl) {
    SSL_free(ssl);
}

sockaddr_in AddressOf(const std::string& text, uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, text.c_str(), &address.sin_addr);
    return address;
}

/// The value of Content-Length in a reply's head; 0 when it has none.
size_t ContentLengthOf(std::string_view head) {
    std::string lower(head);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(tolower(c)); });
    const size_t field = lower.find("\r\ncontent-length:");
    if (field == std::string::npos) return 0;
    size_t at = field + 17;
    while (at < lower.size() && lower[at] == ' ') ++at;
    size_t length = 0;
    std::from_chars(lower.data() + at, lower.data() + lower.size(), length);
    return length;
}

}  // namespace

RawTcpPeer::RawTcpPeer(uint16_t port, const PeerOptions& options)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const auto milliseconds = options.timeout.count();
    const timeval limit{.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) setsockopt(socket, SOL_SOCKET, option, &limit, sizeof limit);
    // As a game's client does, which sends each part of a request as soon as it has it.
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (options.receiveBytes > 0)
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &options.receiveBytes, sizeof options.receiveBytes);
    const sockaddr_in from = AddressOf(options.from, 0), to = AddressOf("127.0.0.1", port);
    isOpen = bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
             connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
}

RawTcpPeer::~RawTcpPeer() {
    if (socket >= 0) close(socket);
}

bool RawTcpPeer::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

bool RawTcpPeer::HasHeardBack() const {
    pollfd readable{.fd = socket, .events = POLLIN};
    return poll(&readable, 1, 0) != 0;
}

void RawTcpPeer::Abort() {
    if (socket < 0) return;
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(std::exchange(socket, -1));
    isOpen = false;
}

RawTlsPeer::RawTlsPeer(uint16_t port, const PeerOptions& options)
    : tcp(port, options), ssl(SSL_new(Context(options.tlsVersion)), FreeSsl) {
    // TLS writes to the socket without MSG_NOSIGNAL: a server that closes on the peer must not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    if (options.resumed) SSL_set_session(ssl.get(), options.resumed);
    if (!options.ciphers.empty() && SSL_set_cipher_list(ssl.get(), options.ciphers.c_str()) != 1)
        throw std::invalid_argument("OpenSSL offers none of " + options.ciphers);
    isOpen = tcp.IsOpen() && SSL_set_fd(ssl.get(), tcp.Socket()) == 1 && SSL_connect(ssl.get()) == 1;
    if (!isOpen) return;
    // Writes gather in a buffer until a flush, so that a peer can send many small records quickly.
    BIO* const buffered = BIO_new(BIO_f_buffer());
    BIO_set_write_buffer_size(buffered, 64 * 1024);
    BIO_push(buffered, BIO_new_socket(tcp.Socket(), BIO_NOCLOSE));
    SSL_set0_wbio(ssl.get(), buffered);
}

RawTlsPeer::~RawTlsPeer() = default;

bool RawTlsPeer::Send(std::string_view bytes) {
    return SendInRecords(bytes, bytes.size());
}

bool RawTlsPeer::SendInRecords(std::string_view bytes, size_t recordBytes) {
    for (; !bytes.empty(); bytes.remove_prefix(std::min(recordBytes, bytes.size()))) {
        const int size = static_cast<int>(std::min(recordBytes, bytes.size()));
        if (SSL_write(ssl.get(), bytes.data(), size) != size) return false;
    }
    return BIO_flush(SSL_get_wbio(ssl.get())) > 0;
}

size_t RawTlsPeer::Drain(size_t limit) {
    size_t total = 0;
    ReadEach(limit, [&](std::string_view bytes) {
        total += bytes.size();
        return true;
    });
    return total;
}

size_t RawTlsPeer::Take(size_t count) {
    std::string buffer(count, '\0');
    const int got = SSL_read(ssl.get(), buffer.data(), static_cast<int>(count));
    return got > 0 ? static_cast<size_t>(got) : 0;
}

std::string RawTlsPeer::ReadToEnd() {
    std::string text;
    ReadEach(std::numeric_limits<size_t>::max(), [&](std::string_view bytes) {
        text += bytes;
        return true;
    });
    return text;
}

std::optional<std::string> RawTlsPeer::ReadReply() {
    std::string text;
    bool isWhole = false;
    ReadEach(std::numeric_limits<size_t>::max(), [&](std::string_view bytes) {
        text += bytes;
        const size_t headEnd = text.find("\r\n\r\n");
        isWhole = headEnd != std::string::npos && text.size() >= headEnd + 4 + ContentLengthOf(text.substr(0, headEnd));
        return !isWhole;
    });
    return isWhole ? std::optional(std::move(text)) : std::nullopt;
}

bool RawTlsPeer::IsEnded() {
    pollfd readable{.fd = tcp.Socket(), .events = POLLIN};
    if (SSL_pending(ssl.get()) == 0 && poll(&readable, 1, 0) == 0) return false;
    std::array<char, 4096> buffer{};
    return SSL_read(ssl.get(), buffer.data(), buffer.size()) <= 0;
}

std::string RawTlsPeer::Cipher() const {
    return SSL_get_cipher_name(ssl.get());
}

bool RawTlsPeer::IsResumed() const {
    return SSL_session_reused(ssl.get()) == 1;
}

ssl_session_st* RawTlsPeer::Session() const {
    SSL_SESSION* session = SSL_get1_session(ssl.get());
    if (session && SSL_SESSION_is_resumable(session) == 1) return session;
    SSL_SESSION_free(session);
    return nullptr;
}

void RawTlsPeer::Abort() {
    tcp.Abort();
    isOpen = false;
}

void RawTlsPeer::ShutSending() {
    shutdown(tcp.Socket(), SHUT_WR);
}

std::string RawTlsPeer::ClientHello() {
    const std::unique_ptr<SSL, decltype(&SSL_free)> client(SSL_new(Context(0)), SSL_free);
    BIO* const out = BIO_new(BIO_s_mem());
    SSL_set_bio(client.get(), BIO_new(BIO_s_mem()), out);
    SSL_set_connect_state(client.get());
    SSL_do_handshake(client.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    return {bytes, static_cast<size_t>(size)};
}

void RawTlsPeer::ReadEach(size_t limit, const std::function<bool(std::string_view)>& take) {
    std::array<char, 16384> buffer{};
    for (int got = 0; limit > 0 && (got = SSL_read(ssl.get(), buffer.data(), buffer.size())) > 0;) {
        const size_t count = std::min<size_t>(static_cast<size_t>(got), limit);
        limit -= count;
        if (!take(std::string_view(buffer.data(), count))) return;
    }
}

}  // namespace glintrove
