/*
 * Keeps pixels in memory only while they are needed. A texture with a decoder may empty its bitmap
 * but keeps its size, and a read through `Pixels` brings the pixels back to stay, while `ReadOnce`
 * brings them back for one call. Reduced and filtered copies get a decoder built on their
 * source's, and editing ends all of this for the texture.
 */
#include "engine/render/texture.h"

#include "engine/scene/time.h"
#include "platform/log.h"

namespace glintrove {

Texture::Texture(Bitmap pixels, Decode decodeAgain) : Texture(std::move(pixels)) {
    this->decodeAgain = std::move(decodeAgain);
}

const Bitmap& Texture::Pixels() const {
    // No pixels but a size means that they were let go of, which requires a decoder.
    if (pixels.Pixels().empty() && size.x > 0) {
        std::optional<Bitmap> decoded = decodeAgain();
        // What is read once is likely to be read again, and decoding a large picture takes frames.
        decodeAgain = nullptr;
        if (decoded && decoded->Size() == size) {
            pixels = std::move(*decoded);
        } else {
            Log::Error("A picture of {}x{} could not be decoded again", size.x, size.y);
            // A blank of the same size keeps readers' coordinates valid.
            pixels = Bitmap(RoundToInt(size.x), RoundToInt(size.y));
        }
    }
    return pixels;
}

Bitmap& Texture::EditRows(int y, int count) {
    // Fetches the pixels while the decoder is still there; afterwards it must go, as it would
    // bring back the unedited picture.
    Pixels();
    decodeAgain = nullptr;
    // An empty range starts at `y`, or it would stretch down to row 0. Rows 10 to 15 and then 40
    // to 42 give 10 to 42.
    if (editedRows.first == editedRows.second) editedRows = {y, y};
    editedRows = {std::max(std::min(editedRows.first, y), 0),
                  std::min(std::max(editedRows.second, y + count), pixels.Height())};
    isEdited = true;
    reduced.reset();
    filtered.clear();
    return pixels;
}

const std::shared_ptr<Texture>& Texture::Reduced() {
    constexpr int SMALLEST_SIDE = 8;
    // A 64x64 texture yields 32, 16 and 8, and there the chain ends.
    if (!reduced && !isEdited && std::min(size.x, size.y) >= 2 * SMALLEST_SIDE) {
        reduced = Derived(&Bitmap::Halved);
    }
    return reduced;
}

const std::shared_ptr<Texture>& Texture::Filtered(PictureFilter filter) {
    std::shared_ptr<Texture>& result = filtered[filter];
    if (!result) {
        result = Derived([filter](const Bitmap& picture) { return ApplyFilter(picture, filter); });
    }
    return result;
}

void Texture::DrawnReduced(int64_t frame) {
    // Many draws in one frame count once.
    if (std::exchange(lastFrameReduced, frame) == frame) return;
    if (++framesReduced == FRAMES_PER_SECOND) LetGoOfPixels();
}

void Texture::LetGoOfPixels() {
    if (decodeAgain) pixels = {};
}

void Texture::ReadOnce(const std::function<void(const Bitmap&)>& read) const {
    if (pixels.Pixels().empty() && size.x > 0 && decodeAgain) {
        if (const std::optional<Bitmap> decoded = decodeAgain(); decoded && decoded->Size() == size) {
            read(*decoded);
            return;
        }
    }
    // Also reached when decoding fails; `Pixels` then tries once more and falls back to a blank.
    read(Pixels());
}

std::shared_ptr<Texture> Texture::Derived(const std::function<Bitmap(const Bitmap&)>& change) const {
    std::optional<Bitmap> made;
    ReadOnce([&](const Bitmap& picture) { made = change(picture); });
    return std::make_shared<Texture>(std::move(*made), DecodeAgainAs(change));
}

Texture::Decode Texture::DecodeAgainAs(std::function<Bitmap(const Bitmap&)> change) const {
    if (!decodeAgain) return nullptr;
    // Holds a copy of the decoder rather than `this`, so it may outlive the source texture.
    return [decode = decodeAgain, change = std::move(change)]() -> std::optional<Bitmap> {
        std::optional<Bitmap> decoded = decode();
        return decoded ? std::optional(change(*decoded)) : std::nullopt;
    };
}

std::shared_ptr<Texture> CachedTexture::Get(const Texture::Decode& decode) {
    std::shared_ptr<Texture> texture = shared.lock();
    if (texture) return texture;
    std::optional<Bitmap> pixels = decode();
    if (!pixels) return nullptr;
    texture = std::make_shared<Texture>(std::move(*pixels), decode);
    // The strong pointer makes a small picture stay: 200x300 is kept, 512x256 is not.
    if (texture->Pixels().Pixels().size() <= MOST_PIXELS_KEPT) kept = texture;
    shared = texture;
    return texture;
}

}  // namespace glintrove
