/*
 * Wraps OpenSSL's digests, keyed signatures, random bytes and constant-time comparison. Results
 * are gathered as raw bytes in a buffer or string and pass through `ToHex`, so the text has two
 * digits for each byte. A failure inside OpenSSL is thrown rather than returned.
 */
#include "platform/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace glintrove {
namespace {

unsigned char* Unsigned(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    // Large enough for any digest of OpenSSL; `size` tells how much of it was filled.
    char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), Unsigned(digest), &size, kind, nullptr) != 1) {
        throw std::runtime_error("OpenSSL cannot compute a digest");
    }
    // The length is passed along because a digest may contain zero bytes, which would end a C
    // string early.
    return ToHex({digest, size});
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha1Hex(std::string_view bytes) {
    return DigestHex(EVP_sha1(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
    char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), Unsigned(digest), &size)) {
        throw std::runtime_error("OpenSSL cannot compute a signature");
    }
    return ToHex({digest, size});
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The byte must be unsigned: a negative char would shift to a negative index. 0xAF gives index
    // 10, 'a', and then 15, 'f'.
    for (const unsigned char byte : bytes) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 15];
    }
    return hex;
}

std::string RandomHex(size_t byteCount) {
    std::string bytes(byteCount, '\0');
    if (RAND_bytes(Unsigned(bytes.data()), static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("The system has no randomness to give");
    }
    return ToHex(bytes);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes are compared first because `CRYPTO_memcmp` reads the same number of bytes from
    // both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace glintrove
