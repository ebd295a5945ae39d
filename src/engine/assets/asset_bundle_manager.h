#pragma once

#include <map>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/asset_bundle_request.h"
#include "engine/scene/routine.h"

namespace glintrove {

/// An asset on its way out of a bundle. Await it, then take the asset as what it is; what is missing comes empty.
class AssetLoad {
public:
    /// The first request is for the asset's own bundle, and the others for its dependencies.
    AssetLoad(std::string assetName, std::vector<AssetBundleRequest> requests);

    bool IsRunning() const;

    AssetBundlePtr Bundle() const { return requests.empty() ? nullptr : requests.front().Bundle(); }
    std::optional<std::string> AsText() const;
    std::shared_ptr<Texture> AsTexture() const;
    Sprite AsSprite() const;

private:
    std::string assetName;
    std::vector<AssetBundleRequest> requests;
    int64_t startFrame;
};

/// Loads assets by bundle and asset name, and keeps a bundle until it has been unloaded once for each load.
/// Reached as `Shared<AssetBundleManager>()`.
class AssetBundleManager {
public:
    void SetSourceAssetBundleURL(const std::string& url);
    /// A bundle's address is this followed by its name.
    const std::string& BaseDownloadingURL() const { return baseUrl; }

    /// A bundle that is published in variants ("farm.pvrtc") is loaded by its plain name, in the first of these it has.
    std::vector<std::string> activeVariants;

    /// Drops every loaded bundle and fetches the manifest.
    Routine Initialize();
    /// Null when the last `Initialize` got none.
    const AssetBundleManifest* Manifest() const { return manifest ? &*manifest : nullptr; }

    /// A request, not yet sent, for the manifest's version of a bundle.
    AssetBundleRequest RequestFor(const std::string& bundleName) const;

    AssetLoad LoadAssetAsync(const std::string& bundleName, std::string assetName);
    /// Assets taken from the bundle stay in use.
    void UnloadAssetBundle(const std::string& bundleName);
    std::vector<std::string> LoadedBundleNames() const;

private:
    struct Held {
        AssetBundleRequest request;
        int loadCount = 0;
    };

    /// The bundle's full name, followed by those of its dependencies; empty when the manifest lacks it.
    std::vector<std::string> BundlesFor(const std::string& bundleName) const;

    std::string baseUrl;
    std::optional<AssetBundleManifest> manifest;
    std::map<std::string, Held> held;
};

}  // namespace glintrove
