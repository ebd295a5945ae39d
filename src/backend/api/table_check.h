#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace glintrove::backend {

/// What the tables may refer to outside themselves.
struct KnownContent {
    std::set<std::string> textKeys;
    std::set<std::string> photos;
    std::set<std::string> banners;
};

/// Finds what is wrong with a folder of game tables: malformed rows, ids that lead nowhere, missing texts.
/// Each problem is one line that names its file.
std::vector<std::string> CheckTables(const std::filesystem::path& folder, const KnownContent& known);

}  // namespace glintrove::backend
