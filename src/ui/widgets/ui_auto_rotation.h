#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Keeps its object turning.
class UIAutoRotation : public Component {
public:
    /// Degrees a frame.
    Vec3 angle;

    void Update() override {
        Vec3& angles = GetObject().localEulerAngles;
        for (int axis = 0; axis < 3; ++axis) angles[axis] = std::fmod(angles[axis] + angle[axis], 360.0F);
    }
};

}  // namespace glintrove
