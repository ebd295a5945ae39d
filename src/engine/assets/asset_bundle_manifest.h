#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove {

/// Bundle and asset names ignore case; this is the form in which they are kept.
std::string FoldAssetName(std::string_view name);

/// The bundles that the asset server offers, with their versions and what they depend on.
class AssetBundleManifest {
public:
    /// None for anything but a well-formed manifest.
    static std::optional<AssetBundleManifest> Parse(std::string_view json);

    /// The SHA-256 of the bundle's file; empty for a bundle that is not listed.
    std::string GetAssetBundleHash(std::string_view bundleName) const;
    /// Direct and indirect ones, each once.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
    std::vector<std::string> GetAllAssetBundles() const;

private:
    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
    };

    std::map<std::string, Entry> entries;
};

}  // namespace glintrove
