#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace glintrove {

class AssetBundle;

/// A picture in a bundle that serves wherever a `Sprite` does. It is decoded when it is first used, and kept by the
/// rule of `CachedTexture`. It keeps the bytes of its own file, not the bundle.
class BundledSprite {
public:
    std::string name;

    /// Says where the picture of that name is; until then it is empty.
    void Bind(const std::shared_ptr<const AssetBundle>& bundle);

    operator Sprite() const;

private:
    struct Source;

    /// Shared by all copies.
    std::shared_ptr<Source> source;
};

}  // namespace glintrove
