#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/picture_filter.h"

namespace glintrove {

/// A picture that can be drawn, and still be read and written. Held by `shared_ptr`.
class Texture {
public:
    /// Gives the same pixels again each time; nothing when it cannot.
    using Decode = std::function<std::optional<Bitmap>()>;

    explicit Texture(Bitmap pixels) : pixels(std::move(pixels)), size(this->pixels.Size()) {}
    /// One whose pixels `decodeAgain` can give again, so that it may let go of them while nothing reads them.
    Texture(Bitmap pixels, Decode decodeAgain);

    /// Decoded again when it had let go of them, and then kept.
    const Bitmap& Pixels() const;
    Vec2 Size() const { return size; }

    /// For writing; what is written shows from the next drawn frame. Ask again for each frame's changes.
    Bitmap& Edit() { return EditRows(0, RoundToInt(size.y)); }
    /// The same, promising to touch only `count` rows from row `y` upwards.
    Bitmap& EditRows(int y, int count);

    /// A copy of half the size, for drawing it small without shimmer; null for a texture that is edited.
    const std::shared_ptr<Texture>& Reduced();
    const std::shared_ptr<Texture>& Filtered(PictureFilter filter);

    /// The rows [first, second) written since the last call; the display keeps its own copy up to date by it.
    std::pair<int, int> TakeEditedRows() { return std::exchange(editedRows, {}); }

    /// For the display, once it holds its own copy: a picture that can be decoded again lets go of its pixels until
    /// they are next read.
    void LetGoOfPixels();
    /// For the display, to make its copy again: `read` gets the pixels, decoded again only for the call when the
    /// picture had let go of them, so that they do not stay for good.
    void ReadOnce(const std::function<void(const Bitmap&)>& read) const;
    /// For the painter, which draws the reduced copy in its place in this frame. One that has been drawn so in a
    /// second's worth of frames is unlikely to be drawn large soon, and lets go of its pixels as above.
    void DrawnReduced(int64_t frame);

private:
    /// What `decodeAgain` gives, passed through `change`.
    Decode DecodeAgainAs(std::function<Bitmap(const Bitmap&)> change) const;
    /// A reduced or filtered copy, which can itself let go of its pixels: it is made without this one keeping them.
    std::shared_ptr<Texture> Derived(const std::function<Bitmap(const Bitmap&)>& change) const;

    mutable Bitmap pixels;
    Vec2 size;
    /// Null once the pixels have been decoded again: something reads them, and they stay.
    mutable Decode decodeAgain;
    std::shared_ptr<Texture> reduced;
    std::map<PictureFilter, std::shared_ptr<Texture>> filtered;
    std::pair<int, int> editedRows;
    bool isEdited = false;
    int64_t lastFrameReduced = -1;
    int framesReduced = 0;
};

/// The one rule by which the game keeps the pictures that it decodes from its files: a slot that decodes its picture
/// when first asked and shares it with everything that holds it. A small picture (an icon, a frame) stays; a large
/// one (a backdrop, a banner, a title) only for as long as something holds it, and is decoded again when it is next
/// asked for. Each keeps `decode`, so that once the display has its own copy the pixels are let go of until something
/// reads them. The built-in art and the pictures in bundles both follow it.
class CachedTexture {
public:
    /// Null, and nothing kept, when `decode` gives nothing. `decode` may be called again for as long as the picture
    /// lives, and so must own what it reads from.
    std::shared_ptr<Texture> Get(const Texture::Decode& decode);

private:
    static constexpr size_t MOST_PIXELS_KEPT = 256 * 256;

    std::weak_ptr<Texture> shared;
    std::shared_ptr<Texture> kept;
};

}  // namespace glintrove
