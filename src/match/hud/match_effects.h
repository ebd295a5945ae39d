#pragma once

#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"

namespace glintrove {

/// Stars that fly apart once, each time the node becomes active.
NodeOf<ParticleSystem> SparkleBurst(int count, Color color, float speed = 420);
/// Coloured flakes that rain over the whole canvas for a few seconds after the node becomes active.
NodeOf<ParticleSystem> Confetti();

}  // namespace glintrove
