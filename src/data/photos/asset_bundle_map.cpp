/*
 * Keeps two maps in step, from asset to bundle and from bundle to its assets, and answers lookups
 * in both directions.
 */
#include "data/photos/asset_bundle_map.h"

#include <filesystem>

namespace glintrove {
namespace {

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

void AssetBundleMap::AssignToMap(const std::string& bundleName, const std::vector<std::string>& assetPaths) {
    // Without a dot, `find` gives npos and the whole name stays; "photos.hd" becomes "photos".
    const std::string bundle = bundleName.substr(0, bundleName.find('.'));
    std::vector<std::string>& names = bundleMapping[bundle];
    // Assigning a bundle again replaces its list instead of extending it.
    names.clear();
    for (const std::string& path : assetPaths) {
        names.push_back(Stem(path));
        // The second `Stem` drops a further extension: "a/cat.png.bytes" is listed as "cat.png"
        // but looked up as "cat".
        assetMapping[Stem(names.back())] = bundle;
    }
}

std::optional<std::string> AssetBundleMap::AssetNameToBundleName(const std::string& assetName) const {
    const auto entry = assetMapping.find(assetName);
    if (entry == assetMapping.end()) return std::nullopt;
    return entry->second;
}

const std::vector<std::string>* AssetBundleMap::BundleNameToAssetNames(const std::string& bundleName) const {
    const auto entry = bundleMapping.find(bundleName);
    return entry == bundleMapping.end() ? nullptr : &entry->second;
}

void AssetBundleMap::Clear() {
    assetMapping.clear();
    bundleMapping.clear();
}

}  // namespace glintrove
