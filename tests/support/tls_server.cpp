#include "support/tls_server.h"

#include <httplib.h>
#include <openssl/core_names.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/digest.h"

namespace glintrove {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Drawing a key takes long, so the servers of one process share it.
EVP_PKEY* SharedKey() {
    static const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}), EVP_PKEY_free);
    return key.get();
}

Certificate SelfSign(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

std::string ToPem(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

/// Worked out from the key itself, not by the code under test.
std::string PinOf(const EVP_PKEY* key) {
    BIGNUM* modulus = nullptr;
    EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &modulus);
    char* digits = BN_bn2dec(modulus);
    std::string pin = Sha1Hex(std::string("[") + digits + ", 65537]");
    OPENSSL_free(digits);
    BN_free(modulus);
    return pin;
}

}  // namespace

struct TlsServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.path, request.body, {request.headers.begin(), request.headers.end()}});
        ending.notify_all();
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        if (reply.fault == Reply::Fault::Stall) ending.wait(lock, [this] { return isEnding; });
        ending.wait(lock, [&] {
            return isEnding ||
                   size_t(std::ranges::count(requests, request.path, &Request::path)) >= reply.heldUntilCount;
        });

        response.status = reply.status;
        if (reply.fault != Reply::Fault::CutOff) return response.set_content(reply.body, "application/json");
        response.set_content_provider(reply.body.size() + 1, "application/json",
                                      [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    Certificate certificate = SelfSign(SharedKey());
    std::string pem = ToPem(certificate.get());
    std::string pin = PinOf(SharedKey());
    httplib::SSLServer server{certificate.get(), SharedKey()};
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ending;
    bool isEnding = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    std::atomic<size_t> refusals = 0;
};

namespace {

int RefuseWhileAsked(SSL*, int* alert, void* context) {
    auto& refusals = *static_cast<std::atomic<size_t>*>(context);
    for (size_t left = refusals; left > 0;) {
        if (refusals.compare_exchange_weak(left, left - 1)) {
            *alert = SSL_AD_HANDSHAKE_FAILURE;
            return SSL_CLIENT_HELLO_ERROR;
        }
    }
    return SSL_CLIENT_HELLO_SUCCESS;
}

}  // namespace

TlsServer::TlsServer() : state(std::make_unique<State>()) {
    SSL_CTX_set_client_hello_cb(state->server.ssl_context(), RefuseWhileAsked, &state->refusals);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state->Handle(request, response);
    };
    state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->isEnding = true;
    }
    state->ending.notify_all();
    state->server.stop();
    state->thread.join();
}

void TlsServer::Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = std::move(reply);
}

std::vector<TlsServer::Request> TlsServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

void TlsServer::RefuseConnections(size_t count) {
    state->refusals = count;
}

std::string TlsServer::Address() const {
    return "https://127.0.0.1:" + std::to_string(state->port);
}
const std::string& TlsServer::CertificatePem() const {
    return state->pem;
}
const std::string& TlsServer::Pin() const {
    return state->pin;
}

}  // namespace glintrove
