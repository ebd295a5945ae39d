/*
 * Fetches the data asset of each named photo, then the picture and the pieces atlas that the data
 * names, and decodes both into textures. Photos are appended in the order of the names, so a
 * finished load matches the request one to one. Each bundle request is noted along the way, also
 * for a photo that fails, and Release pays them all back.
 */
#include "match/photos/photo_loader.h"

#include "core/string_extensions.h"
#include "data/photos/asset_bundle_map.h"
#include "engine/assets/asset_bundle_manager.h"
#include "engine/scene/shared.h"
#include "platform/log.h"

namespace glintrove {
namespace {

std::optional<PhotoData> Decode(const std::optional<std::string>& bytes) {
    try {
        if (bytes) return PhotoData::Unpack(*bytes);
    } catch (const PhotoFormatError& error) {
        Log::Warn("Damaged photo data: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

Routine PhotoLoader::Load(std::vector<std::string> dataNames) {
    // Order counts: the same names in another order are loaded afresh.
    if (std::ranges::equal(photos, dataNames, {}, &LoadedPhoto::dataName)) co_return;
    Release();
    for (const std::string& name : dataNames) {
        const size_t countBefore = photos.size();
        co_await LoadPhoto(name);
        // LoadPhoto reports failure only by adding nothing, so the count is the sign.
        if (photos.size() == countBefore) {
            Log::Warn("The photo {} cannot be loaded", name);
            co_return Release();
        }
    }
}

Routine PhotoLoader::LoadPhoto(std::string dataName) {
    const AssetLoad description = Request(dataName);
    co_await description;
    std::optional<PhotoData> data = Decode(description.AsText());
    if (!data) co_return;

    LoadedPhoto photo{std::move(dataName), std::move(*data), {}, {}, {}};
    const AssetLoad picture = Request(photo.data.basePhotoName);
    co_await picture;
    const AssetLoad atlas = Request(photo.data.piecesAtlasName);
    co_await atlas;
    // The files are kept, so that the photo can let go of its pictures until its turn comes.
    photo.files = std::make_shared<const PhotoPictures::Files>(
        PhotoPictures::Files{picture.AsText().value_or(""), atlas.AsText().value_or("")});
    PhotoPictures::Decoded decoded = PhotoPictures::Decode(*photo.files);
    photo.picture = std::move(decoded.picture);
    photo.atlas = std::move(decoded.atlas);
    if (photo.picture && photo.atlas) photos.push_back(std::move(photo));
}

AssetLoad PhotoLoader::Request(const std::string& assetName) {
    // Only the bundle lookup uses lower case; the asset is then requested in its given spelling.
    const auto bundle = Shared<AssetBundleMap>().AssetNameToBundleName(ToLower(assetName));
    if (!bundle) return {assetName, {}};
    // One entry for each request, duplicates included, so that loads and unloads balance.
    bundleNameList.push_back(*bundle);
    return Shared<AssetBundleManager>().LoadAssetAsync(*bundle, assetName);
}

void PhotoLoader::Release() {
    photos.clear();
    // The list is emptied by the exchange, so a second Release unloads nothing.
    for (const std::string& bundle : std::exchange(bundleNameList, {})) {
        Shared<AssetBundleManager>().UnloadAssetBundle(bundle);
    }
}

}  // namespace glintrove
