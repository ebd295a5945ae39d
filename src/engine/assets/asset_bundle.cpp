#include "engine/assets/asset_bundle.h"

#include <filesystem>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace glintrove {
namespace {

std::string AssetNameOf(const ZipEntry& file) {
    return std::filesystem::path(file.name).stem();
}

}  // namespace

AssetBundlePtr AssetBundle::Open(std::string name, std::string_view bytes) {
    std::optional<std::vector<ZipEntry>> entries = UnpackZip(bytes);
    if (!entries) return nullptr;
    const auto bundle = std::make_shared<AssetBundle>();
    bundle->name = std::move(name);
    for (ZipEntry& file : *entries) {
        std::string key = FoldAssetName(AssetNameOf(file));
        bundle->files.emplace(std::move(key), std::move(file));
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& [key, file] : files) names.push_back(FoldAssetName(file.name));
    return names;
}

const ZipEntry* AssetBundle::Find(std::string_view assetName) const {
    const auto file = files.find(FoldAssetName(assetName));
    return file == files.end() ? nullptr : &file->second;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) const {
    const ZipEntry* file = Find(assetName);
    return file ? std::optional(file->bytes) : std::nullopt;
}

std::shared_ptr<Texture> AssetBundle::LoadTexture(std::string_view assetName) const {
    const ZipEntry* file = Find(assetName);
    if (!file) return nullptr;
    std::optional<Bitmap> picture = Bitmap::Decode(file->bytes);
    if (!picture) {
        Log::Warn("\"{}\" in the bundle \"{}\" is not a picture", assetName, name);
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(*picture));
}

Sprite AssetBundle::LoadSprite(std::string_view assetName) const {
    const std::shared_ptr<Texture> texture = LoadTexture(assetName);
    return texture ? Sprite::Of(texture) : Sprite();
}

std::vector<AudioClipPtr> AssetBundle::LoadAllAudioClips() const {
    std::vector<AudioClipPtr> clips;
    for (const auto& [key, file] : files) {
        if (AudioClipPtr clip = AudioClip::FromOgg(AssetNameOf(file), file.bytes)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace glintrove
