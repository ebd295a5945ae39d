#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace glintrove {

class ParticleSystem;

/// Coins or gems that scatter, and then rush to their counter. The first to arrive refreshes the menu's header.
class ParticleMotionController final : public Component {
public:
    Ref<Object> TargetPosition;
    /// What each particle looks like.
    Sprite particleMat;
    Ref<ParticleSystem> partSys;

    static Node View(ParticleMotionController& flight);

    void Play();
    void RefreshStatus();
    void Update() override;

private:
    /// The strength of the pull, which repels while it is below 1.
    float time = 0;
    bool callRefresh = false;
};

}  // namespace glintrove
