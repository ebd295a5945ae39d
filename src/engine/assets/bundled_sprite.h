#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace glintrove {

class AssetBundle;

/// A picture in a bundle that serves wherever a `Sprite` does, and is decoded when it is first used.
class BundledSprite {
public:
    std::string name;

    /// Says where the picture of that name is; until then it is empty.
    void Bind(std::shared_ptr<const AssetBundle> source);

    operator Sprite() const;

private:
    std::shared_ptr<const AssetBundle> bundle;
    /// Shared by all copies.
    std::shared_ptr<Sprite> decoded;
};

}  // namespace glintrove
