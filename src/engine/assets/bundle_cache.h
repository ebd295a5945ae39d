#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glintrove {

class AssetBundleManifest;

/// The downloaded bundle files in the player's home folder, each under its SHA-256.
namespace BundleCache {

bool IsVersionCached(const std::string& hash);
/// Where that version is kept, for any thread to read or write; none for a hash that is no plain file name.
std::optional<std::filesystem::path> FileOf(const std::string& hash);

/// Deletes the versions that the manifest no longer lists.
void KeepOnly(const AssetBundleManifest& manifest);

}  // namespace BundleCache
}  // namespace glintrove
