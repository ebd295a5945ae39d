/*
 * Unpacks a zip archive into a map from folded asset name to file, and makes text, pictures and
 * audio clips from those bytes on request. `Open` fills the map once and hands the bundle out as
 * const. The loaders go through `Find`, except for the audio one, which walks the whole map.
 * Decoded results are not stored here.
 */
#include "engine/assets/asset_bundle.h"

#include <filesystem>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace glintrove {
namespace {

// Drops the folders and the last extension: "ui/Farm.png" becomes "Farm".
std::string AssetNameOf(const std::string& fileName) {
    return std::filesystem::path(fileName).stem();
}

std::optional<Bitmap> DecodePicture(const std::string& bytes, std::string_view assetName, const std::string& bundle) {
    std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    if (!picture) Log::Warn("\"{}\" in the bundle \"{}\" is not a picture", assetName, bundle);
    return picture;
}

}  // namespace

AssetBundlePtr AssetBundle::Open(std::string name, std::string_view bytes) {
    std::optional<std::vector<ZipEntry>> entries = UnpackZip(bytes);
    if (!entries) return nullptr;
    const auto bundle = std::make_shared<AssetBundle>();
    bundle->name = std::move(name);
    for (ZipEntry& file : *entries) {
        // The key is made first, because the next statement moves the name away. `emplace` keeps
        // the first of two equal keys, so "farm.png" followed by "Farm.ogg" leaves only the
        // picture.
        std::string key = FoldAssetName(AssetNameOf(file.name));
        bundle->files.emplace(std::move(key),
                              File{std::move(file.name), std::make_shared<const std::string>(std::move(file.bytes))});
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    // These are the stored file names with folder and extension, not the map's keys.
    for (const auto& [key, file] : files) names.push_back(FoldAssetName(file.name));
    return names;
}

const AssetBundle::File* AssetBundle::Find(std::string_view assetName) const {
    const auto file = files.find(FoldAssetName(assetName));
    return file == files.end() ? nullptr : &file->second;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) const {
    const File* file = Find(assetName);
    return file ? std::optional(*file->bytes) : std::nullopt;
}

std::shared_ptr<Texture> AssetBundle::LoadTexture(std::string_view assetName) const {
    const File* file = Find(assetName);
    // A missing file gives null silently; one that does not decode is also logged.
    std::optional<Bitmap> picture = file ? DecodePicture(*file->bytes, assetName, name) : std::nullopt;
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

Texture::Decode AssetBundle::PictureDecoder(std::string_view assetName) const {
    const File* file = Find(assetName);
    if (!file) return [] { return std::optional<Bitmap>(); };
    // Captures shared bytes and copies of the names, never `this`, so the decoder works after the
    // bundle is gone.
    return [bytes = file->bytes, assetName = std::string(assetName), bundle = name] {
        return DecodePicture(*bytes, assetName, bundle);
    };
}

Sprite AssetBundle::LoadSprite(std::string_view assetName) const {
    const std::shared_ptr<Texture> texture = LoadTexture(assetName);
    return texture ? Sprite::Of(texture) : Sprite();
}

std::vector<AudioClipPtr> AssetBundle::LoadAllAudioClips() const {
    std::vector<AudioClipPtr> clips;
    for (const auto& [key, file] : files) {
        // Every file is tried as Ogg, and those that yield no clip are skipped.
        if (AudioClipPtr clip = AudioClip::FromOgg(AssetNameOf(file.name), *file.bytes))
            clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace glintrove
