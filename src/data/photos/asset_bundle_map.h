#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glintrove {

/// Which bundle holds which asset. The download fills the game's one map, `Shared<AssetBundleMap>()`.
class AssetBundleMap {
public:
    /// Records the bundle without its variant, and its assets without folder and extensions. Of two bundles that hold
    /// one name, the later wins.
    void AssignToMap(const std::string& bundleName, const std::vector<std::string>& assetPaths);

    /// Case matters; bundles list their assets in lower case.
    std::optional<std::string> AssetNameToBundleName(const std::string& assetName) const;
    const std::vector<std::string>* BundleNameToAssetNames(const std::string& bundleName) const;

    void Clear();

private:
    std::map<std::string, std::string> assetMapping;
    std::map<std::string, std::vector<std::string>> bundleMapping;
};

}  // namespace glintrove
