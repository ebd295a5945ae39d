#pragma once

#include "engine/scene/template.h"

namespace glintrove {

/// Marks every touch with a short effect on its own object, which belongs above everything else in the scene.
class UITapFx : public Component {
public:
    Template<> tapFx;

    /// With the game's ripple as the effect.
    static Node View(UITapFx& fx);
    void Update() override;
};

}  // namespace glintrove
