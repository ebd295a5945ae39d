#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <optional>

#include "core/lru_cache.h"
#include "core/singleton.h"
#include "engine/assets/asset_bundle.h"
#include "server/dlc/batch_download_task.h"

namespace glintrove {

/// Keeps bundle files in a writable folder and loads single assets from them by name. The files come from an archive
/// shipped with the game or from the download server; a mapping says which file holds which asset.
/// An asset is a `Sprite` or a text (`std::string`).
class DLCManager : public Singleton<DLCManager> {
public:
    /// Asset name to file name.
    using AssetMapping = std::map<std::string, std::string>;

    void Awake() override;

    /// True once the file is saved, and at once when it is there already.
    void DownloadFile(const std::string& fileName, Callback<bool> callback);
    /// Fetches the files that are missing; true when all are saved.
    std::shared_ptr<const TaskProgress> DownloadFilesBatch(const std::vector<std::string>& fileNames,
                                                           Callback<bool> callback);

    /// Extracts the shipped archive, and reads the mapping database among the saved files.
    void ReadAssetMapping();

    template <class Asset>
    std::optional<Asset> LoadAssetBundle(const std::string& assetName);

    /// Fetches the asset's file first when it is missing and downloads are enabled.
    template <class Asset>
    void LoadAssetBundleAsync(const std::string& assetName, Callback<std::optional<Asset>> callback) {
        const auto asset = LoadAssetBundle<Asset>(assetName);
        if (asset || !isDownloadFromServer || !IsMapped(assetName)) return callback(asset);
        DownloadFile(assetMapping->at(assetName),
                     {this, [this, assetName, callback] { callback(LoadAssetBundle<Asset>(assetName)); }});
    }

    void ClearCache() { assetCache.Clear(); }

    std::filesystem::path savingPath;
    std::filesystem::path packagedArchive;
    bool isDownloadFromServer = false;
    /// Nothing after an unreadable mapping database; nothing loads then.
    std::optional<AssetMapping> assetMapping = AssetMapping();

private:
    static constexpr int CACHED_ASSETS = 100;

    bool IsMapped(const std::string& assetName) const { return assetMapping && assetMapping->contains(assetName); }
    bool HasFile(const std::string& fileName) const;
    AssetBundlePtr OpenBundle(const std::string& fileName) const;
    void CopyDLCIfNotExist() const;

    LRUCache<std::string, std::any> assetCache{CACHED_ASSETS};
};

}  // namespace glintrove
