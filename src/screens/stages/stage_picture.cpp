#include "screens/stages/stage_picture.h"

#include <map>

#include "core/string_extensions.h"
#include "data/photos/asset_bundle_map.h"
#include "data/tables/data_stages.h"
#include "engine/assets/asset_bundle_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// Loads for all pictures, so that none has a load to abandon when it is recycled.
class StagePhotos {
public:
    /// Nothing while it loads; an empty sprite when there is none.
    std::optional<Sprite> Get(const std::string& asset) {
        if (const auto photo = photos.find(asset); photo != photos.end()) return photo->second;
        const auto bundle = Shared<AssetBundleMap>().AssetNameToBundleName(asset);
        if (!bundle) return Sprite();
        if (!loads.contains(asset))
            loads.emplace(asset, Load{*bundle, Shared<AssetBundleManager>().LoadAssetAsync(*bundle, asset)});
        return std::nullopt;
    }

    /// Decodes one photo a frame.
    void Poll() {
        const auto done = std::ranges::find_if(loads, [](const auto& entry) { return !entry.second.load.IsRunning(); });
        if (done == loads.end()) return;
        photos[done->first] = done->second.load.AsSprite();
        Shared<AssetBundleManager>().UnloadAssetBundle(done->second.bundle);
        loads.erase(done);
    }

    void Forget() { photos.clear(); }

private:
    struct Load {
        std::string bundle;
        AssetLoad load;
    };

    std::map<std::string, Load> loads;
    std::map<std::string, Sprite> photos;
};

}  // namespace

void StagePicture::Show(const DataStage* stage) {
    // A large picture keeps the last photo meanwhile; a cell must not show another stage's.
    if (!isLarge || !stage) Get<Image>()->sprite = {};
    awaitedAsset = stage ? ToLower(stage->assetKey) + (isLarge ? "" : "_thumbnail") : "";
    Update();
}

void StagePicture::Update() {
    if (awaitedAsset.empty()) return;
    if (const auto photo = Shared<StagePhotos>().Get(awaitedAsset)) {
        Get<Image>()->sprite = *photo;
        awaitedAsset.clear();
    }
}

void StagePicture::ForgetPhotos() {
    Shared<StagePhotos>().Forget();
}

NodeOf<Image> StageImage(Ref<StagePicture>& field, bool isLarge) {
    const auto image = Picture().Set(&Image::fit, Image::Fit::Cover).Named("missionImage");
    image.With<StagePicture>().Set(&StagePicture::isLarge, isLarge).Bind(field);
    return image;
}

}  // namespace glintrove
