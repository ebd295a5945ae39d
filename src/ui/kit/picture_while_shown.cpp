/*
 * Looks the sprite up by name at each enabling and empties the image at each disabling; on an
 * object without an image, both do nothing.
 */
#include "ui/kit/picture_while_shown.h"

#include "engine/widgets/image.h"

namespace glintrove {

void PictureWhileShown::OnEnable() {
    if (Image* image = GetObject().Get<Image>()) image->sprite = Sprite::Named(sprite);
}

void PictureWhileShown::OnDisable() {
    if (Image* image = GetObject().Get<Image>()) image->sprite = {};
}

}  // namespace glintrove
