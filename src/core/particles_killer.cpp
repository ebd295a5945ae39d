/*
 * On each update, despawns its object if no particle system found there is playing, or if there is
 * none.
 */
#include "core/particles_killer.h"

#include "core/pool_helper.h"
#include "engine/animation/particle_system.h"

namespace glintrove {

void ParticlesKiller::Update() {
    if (std::ranges::none_of(GetObject().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
        PoolHelper::QuickDespawn(PoolType::FX, &GetObject());
    }
}

}  // namespace glintrove
