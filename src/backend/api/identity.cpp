/*
 * Loads the server's key, certificate and signing values from a folder, and makes those that are
 * absent. The key comes before the certificate, which is checked against it and issued with it,
 * and the pin is computed last, from the certificate in use. A certificate that does not fit is
 * replaced, whereas a key that cannot be read stops the construction, since a new one would change
 * the pin.
 */
#include "backend/api/identity.h"

#include <nlohmann/json.hpp>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "backend/api/rules/calendar.h"
#include "platform/certificate.h"
#include "platform/digest.h"
#include "platform/files.h"

namespace glintrove::backend {
namespace {

constexpr size_t KEY_BITS = 2048;
constexpr int VALID_DAYS = 20 * 365;
constexpr int64_t LEAST_TIME_DIFFERENCE = 10'000'000;

// The freeing function is part of the type, so the pointer carries no extra data, and a null
// pointer is never passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;
using Buffer = Owned<BIO, BIO_free>;

void Check(bool isGood, const std::string& failure) {
    if (!isGood) throw std::runtime_error(failure);
}

// The buffer refers to the string's bytes without copying them, so the string must outlive it.
Buffer Reading(const std::string& bytes) {
    return Buffer(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

/// What an OpenSSL function writes.
std::string Written(const std::function<int(BIO*)>& write) {
    const Buffer buffer(BIO_new(BIO_s_mem()));
    Check(write(buffer.get()) == 1, "Cannot encode the server's identity");
    char* bytes = nullptr;
    // The pointer leads into the buffer's own memory, so the bytes are copied into the result
    // before the buffer is freed.
    const long size = BIO_get_mem_data(buffer.get(), &bytes);
    return {bytes, static_cast<size_t>(size)};
}

void WriteSecret(const std::filesystem::path& file, const std::string& bytes) {
    Check(WriteFile(file, bytes, FileAccess::OwnerOnly), "Cannot write " + file.string());
}

Key LoadOrMakeKey(const std::filesystem::path& file) {
    // Only a missing file leads to a new key. It is then read back like an old one, so both take
    // the same path through the parser.
    if (!std::filesystem::exists(file)) {
        const Key key(EVP_RSA_gen(KEY_BITS));
        WriteSecret(file, Written([&](BIO* out) {
                        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                    }));
    }
    // A file that cannot be read counts as empty text, which yields no key and fails the check
    // below.
    const std::string pem = ReadFile(file).value_or("");
    Key key(PEM_read_bio_PrivateKey(Reading(pem).get(), nullptr, nullptr, nullptr));
    Check(key != nullptr, "Cannot read the key in " + file.string());
    return key;
}

Certificate Issue(EVP_PKEY* key, const std::string& host) {
    Certificate certificate(X509_new());
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set_int64(X509_get_serialNumber(x509), std::random_device()());
    X509_gmtime_adj(X509_getm_notBefore(x509), -DAY_SECONDS);
    X509_time_adj_ex(X509_getm_notAfter(x509), VALID_DAYS, 0, nullptr);
    X509_set_pubkey(x509, key);
    X509_NAME* const name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Glintrove backend"),
                               -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate: it is
    // self-signed.
    X509_set_issuer_name(x509, name);

    // `host` has to be a numeric IP address. With a host name the extension comes out null and the
    // check below throws.
    const std::string hosts = "IP:127.0.0.1,IP:" + host;
    const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hosts.c_str()));
    // The signature covers the extension, so signing comes last. `X509_sign` returns the
    // signature's length, hence the comparison with 0 rather than 1.
    Check(names && X509_add_ext(x509, names.get(), -1) == 1 && X509_sign(x509, key, EVP_sha256()) > 0,
          "Cannot issue a certificate for " + host);
    return certificate;
}

SigningValues LoadOrMakeSigningValues(const std::filesystem::path& folder) {
    if (const auto file = folder / "signing.json"; !std::filesystem::exists(file)) {
        std::random_device random;
        // Both ends are included: 10,000,000 to 99,999,999, so the number has eight digits every
        // time.
        const int64_t difference =
            std::uniform_int_distribution(LEAST_TIME_DIFFERENCE, 10 * LEAST_TIME_DIFFERENCE - 1)(random);
        WriteSecret(file,
                    Json{{"time_difference", difference}, {"salt", RandomHex(8)}, {"store_key", RandomHex(32)}}.dump());
    }
    const Json values = ReadTable(folder, "signing");
    return {values.at("time_difference"), values.at("salt"), values.at("store_key")};
}

}  // namespace

// Members are initialised in the order the header declares them: `certificateFile` must stay ahead
// of `certificatePem`, which is read from it.
Identity::Identity(const std::filesystem::path& folder, const std::string& host)
    : keyFile(folder / "key.pem"),
      certificateFile(folder / "certificate.pem"),
      certificatePem(ReadFile(certificateFile).value_or("")),
      signing(LoadOrMakeSigningValues(folder)) {
    const Key key = LoadOrMakeKey(keyFile);
    Certificate certificate(PEM_read_bio_X509(Reading(certificatePem).get(), nullptr, nullptr, nullptr));
    // A missing or damaged file gives a null certificate, which must be ruled out before the other
    // two checks use it. A changed host or key also leads to a new certificate.
    if (!certificate || X509_check_ip_asc(certificate.get(), host.c_str(), 0) != 1 ||
        X509_check_private_key(certificate.get(), key.get()) != 1) {
        certificate = Issue(key.get(), host);
        certificatePem = Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
        WriteSecret(certificateFile, certificatePem);
    }
    pin = PublicKeyPin(Written([&](BIO* out) { return i2d_X509_bio(out, certificate.get()); })).value();
}

}  // namespace glintrove::backend
