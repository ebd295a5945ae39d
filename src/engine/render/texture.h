#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/picture_filter.h"

namespace glintrove {

/// A picture that can be drawn, and still be read and written. Held by `shared_ptr`.
class Texture {
public:
    explicit Texture(Bitmap pixels) : pixels(std::move(pixels)) {}

    const Bitmap& Pixels() const { return pixels; }
    Vec2 Size() const { return pixels.Size(); }

    /// For writing; what is written shows from the next drawn frame. Ask again for each frame's changes.
    Bitmap& Edit() { return EditRows(0, pixels.Height()); }
    /// The same, promising to touch only `count` rows from row `y` upwards.
    Bitmap& EditRows(int y, int count);

    /// A copy of half the size, for drawing it small without shimmer; null for a texture that is edited.
    const std::shared_ptr<Texture>& Reduced();
    const std::shared_ptr<Texture>& Filtered(PictureFilter filter);

    /// The rows [first, second) written since the last call; the display keeps its own copy up to date by it.
    std::pair<int, int> TakeEditedRows() { return std::exchange(editedRows, {}); }

private:
    Bitmap pixels;
    std::shared_ptr<Texture> reduced;
    std::map<PictureFilter, std::shared_ptr<Texture>> filtered;
    std::pair<int, int> editedRows;
    bool isEdited = false;
};

/// The one rule by which the game keeps the pictures that it decodes from its files: a slot that decodes its picture
/// when first asked and shares it with everything that holds it. A small picture (an icon, a frame) stays decoded;
/// a large one (a backdrop, a banner, a title) only for as long as something holds it, and is decoded again when it
/// is next asked for. The built-in art and the pictures in bundles both follow it.
class CachedTexture {
public:
    /// Null, and nothing kept, when `decode` gives null.
    std::shared_ptr<Texture> Get(const std::function<std::shared_ptr<Texture>()>& decode);

private:
    static constexpr size_t MOST_PIXELS_KEPT = 256 * 256;

    std::weak_ptr<Texture> shared;
    std::shared_ptr<Texture> kept;
};

}  // namespace glintrove
