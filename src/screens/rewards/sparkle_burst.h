#pragma once

#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"

namespace glintrove {

/// Stars that fly apart when it is played, for the moment that something is received.
NodeOf<ParticleSystem> SparkleBurst();

/// Spins `content` up from a speck to its own size, under a burst of `effect`.
void PopReward(Object& content, ParticleSystem& effect);

}  // namespace glintrove
