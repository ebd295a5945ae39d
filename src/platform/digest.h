#pragma once

#include <string>
#include <string_view>

namespace glintrove {

/// Digests, as lower-case hexadecimal text.
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

std::string ToHex(std::string_view bytes);

/// `byteCount` bytes that nobody can guess, as hexadecimal text.
std::string RandomHex(size_t byteCount);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace glintrove
