#pragma once

#include <memory>
#include <string>

#include "engine/math.h"

namespace glintrove {

class Bitmap;
class Texture;

/// A region of a texture. Empty by default; cheap to copy.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// In pixels, from the bottom left.
    Rect region;
    Vec2 pivot{0.5F};
    /// Pixels to a canvas unit.
    float scale = 1;
    /// In canvas units: the rim that keeps its size when the sprite is stretched.
    Insets border;

    /// Over all of a texture.
    static Sprite Of(std::shared_ptr<Texture> texture);
    static Sprite Of(Bitmap bitmap);

    /// A built-in sprite, such as "icons/coin" for `content/art`. A missing one is logged as an error and is empty,
    /// as is the one of no name.
    static Sprite Named(const std::string& name);
    static bool Exists(const std::string& name);

    /// Its own size in canvas units.
    Vec2 Size() const { return region.Size() / scale; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const { return texture == other.texture && region == other.region; }
};

}  // namespace glintrove
