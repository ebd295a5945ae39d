#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace glintrove {

class AssetBundle;
class CachedTexture;

/// A picture in a bundle that serves wherever a `Sprite` does. It is decoded when it is first used, and kept by the
/// rule of `CachedTexture`.
class BundledSprite {
public:
    std::string name;

    /// Says where the picture of that name is; until then it is empty.
    void Bind(std::shared_ptr<const AssetBundle> source);

    operator Sprite() const;

private:
    std::shared_ptr<const AssetBundle> bundle;
    /// Shared by all copies.
    std::shared_ptr<CachedTexture> decoded;
};

}  // namespace glintrove
