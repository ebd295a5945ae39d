/*
 * Resolves a bundle name through the manifest to a list of bundles, sends a request for each, and
 * counts loads so that shared dependencies stay until their last unload. `Initialize` has to
 * finish with a manifest before loads can find anything. `BundlesFor` supplies the same list to
 * loading and unloading, which keeps the counts in step as long as the manifest and the active
 * variants stay the same.
 */
#include "engine/assets/asset_bundle_manager.h"

#include "engine/assets/bundle_cache.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "platform/http/http_client.h"
#include "platform/log.h"

namespace glintrove {

AssetLoad::AssetLoad(std::string assetName, std::vector<AssetBundleRequest> requests)
    : assetName(std::move(assetName)), requests(std::move(requests)), startFrame(Time::FrameCount()) {}

bool AssetLoad::IsRunning() const {
    // Counts as running for the whole frame in which it was made, even without requests or with
    // bundles already there.
    return Time::FrameCount() == startFrame || std::ranges::any_of(requests, &AssetBundleRequest::IsRunning);
}

std::optional<std::string> AssetLoad::AsText() const {
    return Bundle() ? Bundle()->LoadText(assetName) : std::nullopt;
}

std::shared_ptr<Texture> AssetLoad::AsTexture() const {
    return Bundle() ? Bundle()->LoadTexture(assetName) : nullptr;
}

Sprite AssetLoad::AsSprite() const {
    return Bundle() ? Bundle()->LoadSprite(assetName) : Sprite();
}

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& url) {
    baseUrl = url.ends_with('/') ? url : url + '/';
}

Routine AssetBundleManager::Initialize() {
    // Loads already handed out share their requests' state, so they keep their bundles.
    held.clear();
    manifest.reset();
    const std::shared_ptr<HttpTransfer> transfer = Shared<HttpClient>().Send({.url = baseUrl + "manifest.json"});
    co_await Until([&] { return transfer->isDone; });
    if (!transfer->Succeeded()) {
        Log::Warn("Cannot fetch the bundle manifest: {}", transfer->error);
    } else if (manifest = AssetBundleManifest::Parse(transfer->body); !manifest) {
        Log::Warn("The bundle manifest is malformed");
    } else {
        // Reached only with a good manifest, so a failed fetch deletes no cached bundles.
        BundleCache::KeepOnly(*manifest);
    }
}

AssetBundleRequest AssetBundleManager::RequestFor(const std::string& bundleName) const {
    return AssetBundleRequest(baseUrl + FoldAssetName(bundleName),
                              manifest ? manifest->GetAssetBundleHash(bundleName) : "");
}

AssetLoad AssetBundleManager::LoadAssetAsync(const std::string& bundleName, std::string assetName) {
    std::vector<AssetBundleRequest> requests;
    for (const std::string& name : BundlesFor(bundleName)) {
        Held& bundle = held.try_emplace(name, Held{RequestFor(name)}).first->second;
        // A failed request would stay failed, so the next load replaces it; the count carries on.
        if (!bundle.request.Error().empty()) bundle.request = RequestFor(name);
        ++bundle.loadCount;
        requests.push_back(bundle.request.Send());
    }
    if (requests.empty()) Log::Warn("There is no bundle \"{}\" to load \"{}\" from", bundleName, assetName);
    return {std::move(assetName), std::move(requests)};
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundleName) {
    for (const std::string& name : BundlesFor(bundleName)) {
        const auto bundle = held.find(name);
        if (bundle == held.end()) return;
        // If two loaded bundles both depend on "shared", its count is 2 and the first unload
        // leaves it at 1.
        if (--bundle->second.loadCount == 0) held.erase(bundle);
    }
}

std::vector<std::string> AssetBundleManager::LoadedBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : held) names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundleManager::BundlesFor(const std::string& bundleName) const {
    if (!manifest) return {};
    std::vector<std::string> candidates = {bundleName};
    // For "farm" with variants "hd" and "sd" the order is "farm", "farm.hd", "farm.sd", and the
    // first one listed wins. Dependencies are taken under the names the manifest gives them,
    // without trying variants.
    for (const std::string& variant : activeVariants) candidates.push_back(fmt::format("{}.{}", bundleName, variant));
    for (const std::string& name : candidates) {
        if (manifest->GetAssetBundleHash(name).empty()) continue;
        std::vector<std::string> names = manifest->GetAllDependencies(name);
        names.insert(names.begin(), FoldAssetName(name));
        return names;
    }
    return {};
}

}  // namespace glintrove
