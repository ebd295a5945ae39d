#pragma once

#include "bake/graphics/bitmap.h"
#include "bake/photos/scene_sheet.h"
#include "engine/scene/random.h"

namespace glintrove::bake {

/// One thing in a photo. Positions are pixels from the top left of the frame that the game shows.
struct Prop {
    const Zone* zone = nullptr;
    std::string emoji;
    glm::vec2 centre{};
    float size = 0;
    float tiltDegrees = 0;
    float hueDegrees = 0;
    bool isMirrored = false;
    bool isPresent = true;

    /// The square that holds it, its shadow and a margin. No two props' cells overlap.
    Area Cell() const;
    /// Changes its size, leaving its feet where they are.
    void Resize(float factor);
};

/// Spreads each zone's props over it, smaller with distance and clear of each other.
std::vector<Prop> PlaceProps(const PhotoRecipe& recipe, Random& random);

/// Draws it, with its shadow or ripples, on a picture whose top left corner is at `origin` of the frame.
void DrawProp(Bitmap& picture, glm::vec2 origin, const Prop& prop);

}  // namespace glintrove::bake
