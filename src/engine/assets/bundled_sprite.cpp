#include "engine/assets/bundled_sprite.h"

#include "engine/assets/asset_bundle.h"
#include "platform/log.h"

namespace glintrove {

void BundledSprite::Bind(AssetBundlePtr source) {
    bundle = std::move(source);
    decoded = std::make_shared<Sprite>();
}

BundledSprite::operator Sprite() const {
    if (!bundle) return {};
    if (!*decoded) *decoded = bundle->LoadSprite(name);
    if (!*decoded) Log::Error("The bundle \"{}\" has no picture \"{}\"", bundle->Name(), name);
    return *decoded;
}

}  // namespace glintrove
