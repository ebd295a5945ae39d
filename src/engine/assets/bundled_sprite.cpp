/*
 * Turns a picture name into a sprite on demand, through a decoder and a texture cache that `Bind`
 * sets up.
 */
#include "engine/assets/bundled_sprite.h"

#include "engine/assets/asset_bundle.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace glintrove {

struct BundledSprite::Source {
    std::string bundleName;
    Texture::Decode decode;
    CachedTexture decoded;
};

void BundledSprite::Bind(const std::shared_ptr<const AssetBundle>& bundle) {
    // A new source is made each time, so copies taken before a rebind keep the old picture.
    source = std::make_shared<Source>(Source{bundle->Name(), bundle->PictureDecoder(name), {}});
}

BundledSprite::operator Sprite() const {
    if (!source) return {};
    Sprite sprite = Sprite::Of(source->decoded.Get(source->decode));
    if (!sprite) Log::Error("The bundle \"{}\" has no picture \"{}\"", source->bundleName, name);
    return sprite;
}

}  // namespace glintrove
