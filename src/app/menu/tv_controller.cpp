#include "app/menu/tv_controller.h"

#include "core/list_extensions.h"
#include "data/config/game_settings.h"
#include "data/photos/asset_bundle_map.h"
#include "data/player/user.h"
#include "data/tables/data_channels.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "platform/log.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int MOST_PHOTOS = 10;
constexpr Pixel OPAQUE{0, 0, 0, 255};

}  // namespace

Node TVController::View(TVController& tv) {
    return Raised(Tone::Cream)
        .Size(620, 480)
        .Add(Plate(Theme::INK, 20)
                 .Size(568, 416)
                 .At(0, 8)
                 .Add(Picture().Set(&Image::fit, Image::Fit::Cover).Fill(10).Bind(FIELD(tv.TVImage)),
                      Icon({}, 84).Anchor(TOP_LEFT).At(20, -20).Bind(tv.channelBadge)));
}

void TVController::LoadImages() {
    const auto user = User::Current();
    const bool isAhead = user->channel && std::exchange(aheadChannel, {}) == user->channel->key;
    if (isAhead && (loading.IsRunning() || !tvImageList.empty())) return;
    loading.Stop();
    ReleaseBundles();
    if (!user->channel) return;
    const GameSettings& settings = *GameSettings::GetInstance();
    channelBadge->sprite = Sprite::Named(settings.sharedChannelSettings.GetChannelSprite(user->GetChannelIdx()));
    loading = StartRoutine(
        LoadPhotos(GetRandomItems(settings.channelSetting.GetPhotosAtChannel(user->channel->key), MOST_PHOTOS)));
}

void TVController::LoadImagesAhead() {
    aheadChannel.clear();
    LoadImages();
    if (const auto user = User::Current(); user->channel) aheadChannel = user->channel->key;
}

void TVController::Update() {
    if (tvImageList.size() < 2) return;
    timeCount += Time::Delta();
    if (timeCount > eachImageTime + noiseTransitionTime - 0.1F) {
        ++currentImageIndex;
        onShow = upcoming ? std::exchange(upcoming, {}) : Sprite(tvImageList[currentImageIndex % tvImageList.size()]);
        timeCount = 0;
    }
    const bool isNoise = timeCount > eachImageTime;
    // Under the noise, so that no more than the photo on show stays decoded for long.
    if (isNoise && !upcoming) upcoming = tvImageList[(currentImageIndex + 1) % tvImageList.size()];
    TVImage->sprite = isNoise ? NoiseOver(onShow) : onShow;
    channelBadge->SetActive(!isNoise);
}

const Sprite& TVController::NoiseOver(const Sprite& photo) {
    if (!photo) return photo;
    // Half the photo's size on each side is about what the screen shows of it, and static needs no finer grain.
    const glm::ivec2 size = (glm::ivec2(photo.texture->Size()) + 1) / 2;
    if (!noise || noise.texture->Size() != Vec2(size)) {
        // Made again rather than kept once it is shown.
        const auto make = [size] {
            return std::optional(ApplyFilter(Bitmap(size.x, size.y, OPAQUE), PictureFilter::Noise));
        };
        noise = Sprite::Of(std::make_shared<Texture>(*make(), make));
    }
    return noise;
}

Routine TVController::LoadPhotos(std::vector<std::string> names) {
    tvImageList.clear();
    upcoming = onShow = {};
    currentImageIndex = 0;
    for (const std::string& name : names) {
        const auto bundle = Shared<AssetBundleMap>().AssetNameToBundleName(name);
        if (!bundle) continue;
        const AssetLoad load = Shared<AssetBundleManager>().LoadAssetAsync(*bundle, name);
        heldBundles.push_back(*bundle);
        co_await load;
        if (load.Bundle() && load.Bundle()->Contains(name)) {
            // The photo keeps its file's compressed bytes, and is decoded when its turn is near.
            BundledSprite& photo = tvImageList.emplace_back();
            photo.name = name;
            photo.Bind(load.Bundle());
            if (tvImageList.size() == 1) TVImage->sprite = onShow = photo;
        } else {
            Log::Warn("Null Sprite Found in {} in bundle {}", name, *bundle);
        }
    }
    ReleaseBundles();
}

void TVController::ReleaseBundles() {
    for (const std::string& bundle : std::exchange(heldBundles, {}))
        Shared<AssetBundleManager>().UnloadAssetBundle(bundle);
}

}  // namespace glintrove
