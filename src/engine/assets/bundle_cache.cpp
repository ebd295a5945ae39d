/*
 * Maps version hashes to files in one folder under the player's home, and prunes that folder
 * against a manifest.
 */
#include "engine/assets/bundle_cache.h"

#include <set>

#include "engine/application.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/scene/shared.h"
#include "platform/files.h"

namespace glintrove::BundleCache {
namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    return Shared<Application>().homeFolder / "bundle-cache";
}

}  // namespace

bool IsVersionCached(const std::string& hash) {
    std::error_code ignored;
    // The hash becomes part of a path, so it must be a plain file name before the disk is asked.
    // The error code makes a failed check count as not cached instead of throwing.
    return IsPlainFileName(hash) && fs::exists(Folder() / hash, ignored);
}

std::optional<fs::path> FileOf(const std::string& hash) {
    return IsPlainFileName(hash) ? std::optional(Folder() / hash) : std::nullopt;
}

void KeepOnly(const AssetBundleManifest& manifest) {
    std::set<std::string> listed;
    for (const std::string& name : manifest.GetAllAssetBundles()) listed.insert(manifest.GetAssetBundleHash(name));
    std::error_code ignored;
    // With the error code, a folder that does not exist yet gives an empty loop, not an exception.
    for (const fs::directory_entry& file : fs::directory_iterator(Folder(), ignored)) {
        if (!listed.contains(file.path().filename())) fs::remove(file, ignored);
    }
}

}  // namespace glintrove::BundleCache
