#pragma once

#include "engine/scene/component.h"

namespace glintrove {

class Texture;

/// Lets the picture of the `Image` on its object be rubbed away. It works on a copy of the texture.
class RubbablePicture final : public Component {
public:
    /// The finger's radius in pixels is the picture's area times its object's scale, over `radiusDivisor`.
    explicit RubbablePicture(int radiusDivisor) : radiusDivisor(radiusDivisor) {}

    /// Clears a disc around a canvas point that lies on the picture.
    void Rub(Vec2 canvasPoint);
    /// Whether so little is left that it counts as gone.
    bool IsRubbedOff() const { return opaqueCount <= tolerance; }

    void Awake() override;

private:
    int radiusDivisor;
    std::shared_ptr<Texture> texture;
    int radius = 0;
    int opaqueCount = 0;
    int tolerance = 0;
};

}  // namespace glintrove
