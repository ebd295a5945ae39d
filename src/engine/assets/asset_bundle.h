#pragma once

#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "platform/zip.h"

namespace glintrove {

/// The files of one bundle, in memory. An asset is named by its file without the extension, in any case.
/// What is missing or unreadable comes empty; what has been loaded outlives the bundle.
class AssetBundle {
public:
    /// Null when the bytes are not an intact bundle.
    static std::shared_ptr<const AssetBundle> Open(std::string name, std::string_view bytes);

    const std::string& Name() const { return name; }
    /// Its file names, in lower case.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }

    std::optional<std::string> LoadText(std::string_view assetName) const;
    /// Decoded anew by each call.
    std::shared_ptr<Texture> LoadTexture(std::string_view assetName) const;
    /// Decodes the picture anew at each call, keeping its file's bytes for as long as it lives, not the bundle.
    Texture::Decode PictureDecoder(std::string_view assetName) const;
    /// The whole texture, at one pixel per unit.
    Sprite LoadSprite(std::string_view assetName) const;
    /// Each is named as its file spells it.
    std::vector<AudioClipPtr> LoadAllAudioClips() const;

private:
    struct File {
        std::string name;
        std::shared_ptr<const std::string> bytes;
    };

    const File* Find(std::string_view assetName) const;

    std::string name;
    std::map<std::string, File> files;
};

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

}  // namespace glintrove
