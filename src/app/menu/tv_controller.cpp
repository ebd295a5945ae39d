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
    if (isAhead && (loading.IsRunning() || onShow)) return;
    loading.Stop();
    fetching.Stop();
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
    if (photos.size() < 2 || !onShow) return;
    // Also after the fetch was cut short, as it is when the lobby is hidden.
    if (next.name.empty() && !loading.IsRunning() && !fetching.IsRunning()) {
        fetching = StartRoutine(FetchNext(currentImageIndex + 1));
    }
    timeCount += Time::Delta();
    // A photo still being fetched keeps the noise on a little longer.
    if (timeCount > eachImageTime + noiseTransitionTime - 0.1F && !next.name.empty()) {
        currentImageIndex = std::ranges::find(photos, next.name) - photos.begin();
        onShow = upcoming ? std::exchange(upcoming, {}) : Sprite(next);
        next = {};
        timeCount = 0;
    }
    const bool isNoise = timeCount > eachImageTime;
    // Under the noise, so that no more than the photo on show stays decoded for long.
    if (isNoise && !upcoming && !next.name.empty()) upcoming = next;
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
    photos.clear();
    next = {};
    upcoming = onShow = {};
    currentImageIndex = 0;
    timeCount = 0;
    for (std::string& name : names) {
        if (Shared<AssetBundleMap>().AssetNameToBundleName(name)) photos.push_back(std::move(name));
    }
    co_await FetchNext(0);
    if (next.name.empty()) co_return;
    currentImageIndex = std::ranges::find(photos, next.name) - photos.begin();
    TVImage->sprite = onShow = std::exchange(next, {});
    co_await FetchNext(currentImageIndex + 1);
}

Routine TVController::FetchNext(size_t from) {
    for (size_t tried = 0; tried < photos.size(); ++tried) {
        const std::string name = photos[(from + tried) % photos.size()];
        const std::string bundle = *Shared<AssetBundleMap>().AssetNameToBundleName(name);
        const AssetLoad load = Shared<AssetBundleManager>().LoadAssetAsync(bundle, name);
        heldBundles.push_back(bundle);
        co_await load;
        const bool isFound = load.Bundle() && load.Bundle()->Contains(name);
        if (isFound) {
            // The photo keeps its file's compressed bytes, and is decoded when its turn is near.
            next.name = name;
            next.Bind(load.Bundle());
        }
        ReleaseBundles();
        if (isFound) co_return;
        Log::Warn("Null Sprite Found in {} in bundle {}", name, bundle);
    }
}

void TVController::ReleaseBundles() {
    for (const std::string& bundle : std::exchange(heldBundles, {}))
        Shared<AssetBundleManager>().UnloadAssetBundle(bundle);
}

}  // namespace glintrove
