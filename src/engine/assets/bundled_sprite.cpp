#include "engine/assets/bundled_sprite.h"

#include "engine/assets/asset_bundle.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace glintrove {

void BundledSprite::Bind(AssetBundlePtr source) {
    bundle = std::move(source);
    decoded = std::make_shared<CachedTexture>();
}

BundledSprite::operator Sprite() const {
    if (!bundle) return {};
    const Sprite sprite = Sprite::Of(decoded->Get(bundle->PictureDecoder(name)));
    if (!sprite) Log::Error("The bundle \"{}\" has no picture \"{}\"", bundle->Name(), name);
    return sprite;
}

}  // namespace glintrove
