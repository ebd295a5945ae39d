#pragma once

#include <map>
#include <string>

namespace glintrove::bake {

/// The file with which the game's local store starts, holding these records' JSON texts by key. They
/// carry no hash, so the server replaces them at the first request.
std::string ShippedDatabase(const std::map<std::string, std::string>& records);

}  // namespace glintrove::bake
