#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Hides whatever of its object and all below it lies outside the object's rectangle, from the eye and the pointer.
class Mask final : public Component {
public:
    void PrepareDraw(Painter& painter) override;
};

}  // namespace glintrove
