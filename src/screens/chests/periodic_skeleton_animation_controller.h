#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace glintrove {

class SkeletonGraphic;

/// Loops each of a skeleton's animations for a while, in turn. An empty name ends the cycle for good.
class PeriodicSkeletonAnimationController final : public Component {
public:
    /// By default, the first on or below its object.
    Ref<SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> loopAnimations;
    /// Seconds for each.
    float timePeroid = 8;

    void Start() override;
    Routine LoopSkeletonAnimations();

private:
    size_t currentIndex = 0;
};

}  // namespace glintrove
