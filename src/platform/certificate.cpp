/*
 * Reduces a DER certificate to a digest of its RSA modulus and exponent. OpenSSL parses the bytes,
 * both numbers are turned into decimal text, and the hash is taken over that text.
 */
#include "platform/certificate.h"

#include <openssl/core_names.h>
#include <openssl/x509.h>

#include <memory>

#include "platform/digest.h"

namespace glintrove {
namespace {

std::optional<std::string> DecimalParameter(const EVP_PKEY* key, const char* name) {
    // Starting from null makes OpenSSL allocate the number, so it has to be freed here.
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1) return std::nullopt;
    char* digits = BN_bn2dec(number);
    BN_free(number);
    if (!digits) return std::nullopt;
    std::string text = digits;
    OPENSSL_free(digits);
    return text;
}

}  // namespace

std::optional<std::string> PublicKeyPin(std::string_view certificate) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(certificate.data());
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(
        d2i_X509(nullptr, &bytes, static_cast<long>(certificate.size())), X509_free);
    // The key is borrowed from the certificate, so `parsed` must outlive each use of it.
    const EVP_PKEY* key = parsed ? X509_get0_pubkey(parsed.get()) : nullptr;
    if (!key) return std::nullopt;

    const auto modulus = DecimalParameter(key, OSSL_PKEY_PARAM_RSA_N);
    const auto exponent = DecimalParameter(key, OSSL_PKEY_PARAM_RSA_E);
    if (!modulus || !exponent) return std::nullopt;
    // The space after the comma is part of the hashed text: modulus 3233 and exponent 17 give
    // "[3233, 17]".
    return Sha1Hex("[" + *modulus + ", " + *exponent + "]");
}

}  // namespace glintrove
