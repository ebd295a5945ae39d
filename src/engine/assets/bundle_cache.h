#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glintrove {

class AssetBundleManifest;

/// The downloaded bundle files in the player's home folder, each under its SHA-256.
namespace BundleCache {

bool IsVersionCached(const std::string& hash);
std::optional<std::string> Read(const std::string& hash);
void Store(const std::string& hash, std::string_view bytes);

/// Deletes the versions that the manifest no longer lists.
void KeepOnly(const AssetBundleManifest& manifest);

}  // namespace BundleCache
}  // namespace glintrove
