#pragma once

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

}  // namespace glintrove
