#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove {

struct ZipEntry {
    std::string name;
    std::string bytes;

    bool operator==(const ZipEntry&) const = default;
};

/// An uncompressed zip archive. The same entries always give the same bytes.
std::string PackZip(const std::vector<ZipEntry>& entries);

/// The files of an archive in stored order; none when it is damaged.
std::optional<std::vector<ZipEntry>> UnpackZip(std::string_view bytes);
std::optional<std::vector<ZipEntry>> Unpack7z(std::string_view bytes);

}  // namespace glintrove
