#pragma once

#include <string>

namespace glintrove {

/// Puts a data item into the store as if a reply had brought it.
void StoreRecord(const std::string& key, const std::string& json);

}  // namespace glintrove
