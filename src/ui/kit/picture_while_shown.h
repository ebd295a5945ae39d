#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Gives its object's image a picture only while the object is active. A screen that a pool keeps between showings
/// thus lets go of its large backdrop, and of the display's copy, and decodes it again when it is next shown.
class PictureWhileShown final : public Component {
public:
    explicit PictureWhileShown(std::string sprite) : sprite(std::move(sprite)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string sprite;
};

}  // namespace glintrove
