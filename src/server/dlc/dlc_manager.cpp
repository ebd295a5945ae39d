/*
 * Fills savingPath from the shipped archive or the server, and loads assets out of the files
 * there. An asset name goes through the mapping to a file name, the file opens as a bundle, and
 * the asset found is cached under its name. Awake has to run first, because it sets the paths;
 * ReadAssetMapping then fills the mapping, without which nothing loads.
 */
#include "server/dlc/dlc_manager.h"

#include "core/general_config.h"
#include "engine/application.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "server/rpc/base_request.h"
#include "server/storage/content_table.h"

namespace glintrove {
namespace {

using GeneralConfig::GetSettingAsString;

constexpr int MAX_PARALLEL_DOWNLOADS = 15;

void Take(const AssetBundle& bundle, const std::string& name, std::optional<std::string>& text) {
    text = bundle.LoadText(name);
}

void Take(const AssetBundle& bundle, const std::string& name, std::optional<Sprite>& sprite) {
    // A sprite that tests false leaves the optional empty, so a missing picture reads as nullopt
    // and not as an empty Sprite.
    if (const Sprite loaded = bundle.LoadSprite(name)) sprite = loaded;
}

}  // namespace

void DLCManager::Awake() {
    Singleton::Awake();
    // relative_path drops a leading slash, since joining an absolute path would replace the home
    // folder: "/dlc" becomes "dlc".
    const auto folder = std::filesystem::path(GetSettingAsString("DLC.DLC_FOLDER")).relative_path();
    savingPath = Shared<Application>().homeFolder / folder;
    packagedArchive = ContentFolder() / "resources" / folder / GetSettingAsString("DLC.ZIP_FILE_NAME");
    isDownloadFromServer = GetSettingAsString("ASSET_SOURCE") == "Server";
}

void DLCManager::DownloadFile(const std::string& fileName, Callback<bool> callback) {
    if (!IsPlainFileName(fileName)) return callback(false);
    if (HasFile(fileName)) return callback(true);

    const auto save = [file = savingPath / fileName, callback = std::move(callback)](const HttpTransfer& transfer) {
        callback(transfer.Succeeded() && WriteFile(file, transfer.body));
    };
    Shared<HttpClient>().Send(DownloadRequest(GetSettingAsString("DOWNLOAD_SERVER_BASE_URL") + fileName), save);
}

std::shared_ptr<const TaskProgress> DLCManager::DownloadFilesBatch(const std::vector<std::string>& fileNames,
                                                                   Callback<bool> callback) {
    std::deque<std::string> missing(fileNames.begin(), fileNames.end());
    // HasFile is false for a name that is not a plain file name, so such a name stays in the list;
    // DownloadFile then refuses it and the batch ends with false.
    std::erase_if(missing, [this](const std::string& fileName) { return HasFile(fileName); });

    const auto download = [this](const std::string& fileName, const std::function<void(bool)>& onEnded) {
        DownloadFile(fileName, {this, onEnded});
    };
    const auto batch =
        std::make_shared<BatchDownloadTask>(std::move(missing), MAX_PARALLEL_DOWNLOADS, download, std::move(callback));
    // If nothing is missing, the callback runs in here, before the progress is returned.
    batch->StartTask();
    return batch->Progress();
}

void DLCManager::ReadAssetMapping() {
    // Comes first, so that a mapping database shipped in the archive is in place when it is opened
    // below.
    CopyDLCIfNotExist();
    AssetMappingDBManager database;
    database.Init(savingPath / GetSettingAsString("DLC.ASSET_MAPPING_DB"));
    assetMapping = database.GetAll();
}

void DLCManager::CopyDLCIfNotExist() const {
    const auto bytes = ReadFile(packagedArchive);
    if (!bytes) return;
    const auto entries = Unpack7z(*bytes);
    if (!entries) return Log::Warn("The archive {} is damaged", packagedArchive.string());
    for (const ZipEntry& entry : *entries) {
        // Folders inside the archive are dropped: "a/b.bin" is saved as "b.bin".
        const std::string fileName = std::filesystem::path(entry.name).filename();
        if (IsPlainFileName(fileName)) WriteFile(savingPath / fileName, entry.bytes);
    }
}

template <class Asset>
std::optional<Asset> DLCManager::LoadAssetBundle(const std::string& assetName) {
    if (!assetMapping) return std::nullopt;
    if (const std::any* cached = assetCache.TryGetValue(assetName)) {
        const auto* asset = std::any_cast<std::optional<Asset>>(cached);
        // The cache key is the name alone, so an entry cached as the other asset type gives
        // nothing here.
        return asset ? *asset : std::nullopt;
    }

    const AssetBundlePtr bundle = IsMapped(assetName) ? OpenBundle(assetMapping->at(assetName)) : nullptr;
    // A missing file is not cached, so LoadAssetBundleAsync can load again after its download. An
    // asset absent from a bundle that did open is cached as nullopt below.
    if (!bundle) return std::nullopt;
    std::optional<Asset> asset;
    Take(*bundle, assetName, asset);
    assetCache.Add(assetName, asset);
    return asset;
}

// The template's body is out of sight of the header's users, so they can link to these two types
// alone; a further type needs a Take overload and a line here.
template std::optional<std::string> DLCManager::LoadAssetBundle(const std::string&);
template std::optional<Sprite> DLCManager::LoadAssetBundle(const std::string&);

bool DLCManager::HasFile(const std::string& fileName) const {
    std::error_code unreadable;
    return IsPlainFileName(fileName) && std::filesystem::is_regular_file(savingPath / fileName, unreadable);
}

AssetBundlePtr DLCManager::OpenBundle(const std::string& fileName) const {
    return HasFile(fileName) ? AssetBundle::Open(fileName, ReadFile(savingPath / fileName).value_or("")) : nullptr;
}

}  // namespace glintrove
