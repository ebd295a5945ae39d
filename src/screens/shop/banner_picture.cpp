#include "screens/shop/banner_picture.h"

#include "app/states/game_state_download.h"
#include "engine/assets/asset_bundle_manager.h"
#include "engine/widgets/image.h"

namespace glintrove {

Routine ShowBannerPicture(Ref<Image> image, std::string assetKey) {
    constexpr const char* BUNDLE = "banners";
    const BannerTemplateDict& loaded = Shared<BannerTemplateDict>();
    image->sprite = loaded.contains(assetKey) ? Sprite(loaded.at(assetKey)) : Sprite();
    if (image->sprite || assetKey.empty()) co_return;

    const AssetLoad load = Shared<AssetBundleManager>().LoadAssetAsync(BUNDLE, assetKey);
    // The load holds the bundle by itself, so nothing is left behind when this routine is cut short.
    Shared<AssetBundleManager>().UnloadAssetBundle(BUNDLE);
    co_await load;
    image->sprite = load.AsSprite();
}

}  // namespace glintrove
