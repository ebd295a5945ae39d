#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glintrove {

/// The pin of a DER-encoded certificate: the hexadecimal SHA-1 of its RSA key written as
/// "[modulus, exponent]" in decimal. Nothing for an unreadable certificate or another kind of key.
std::optional<std::string> PublicKeyPin(std::string_view certificate);

}  // namespace glintrove
