#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Gives its object back to the pool `FX` once every particle system on or below it has died out.
class ParticlesKiller final : public Component {
public:
    void Update() override;
};

}  // namespace glintrove
