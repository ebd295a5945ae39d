#include "engine/render/texture.h"

namespace glintrove {

Bitmap& Texture::EditRows(int y, int count) {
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
    if (!reduced && !isEdited && std::min(pixels.Width(), pixels.Height()) >= 2 * SMALLEST_SIDE) {
        reduced = std::make_shared<Texture>(pixels.Halved());
    }
    return reduced;
}

const std::shared_ptr<Texture>& Texture::Filtered(PictureFilter filter) {
    std::shared_ptr<Texture>& result = filtered[filter];
    if (!result) result = std::make_shared<Texture>(ApplyFilter(pixels, filter));
    return result;
}

std::shared_ptr<Texture> CachedTexture::Get(const std::function<std::shared_ptr<Texture>()>& decode) {
    std::shared_ptr<Texture> texture = shared.lock();
    if (texture) return texture;
    texture = decode();
    shared = texture;
    if (texture && texture->Pixels().Pixels().size() <= MOST_PIXELS_KEPT) kept = texture;
    return texture;
}

}  // namespace glintrove
