/*
 * Maps each PoolType to a named pool and guards spawns and despawns on the way there.
 */
#include "core/pool_helper.h"

#include "core/particles_killer.h"

namespace glintrove {
namespace {

Pool& PoolOf(PoolType type) {
    // Indexed by the enumeration's value, so the order must match PoolType.
    constexpr std::array NAMES = {"UI", "InGame", "FX", "Sound"};
    return Pool::Named(NAMES.at(static_cast<size_t>(type)));
}

}  // namespace

Pool& PoolHelper::PoolFor(PoolType type, Recipe& recipe) {
    Pool& pool = PoolOf(type);
    for (const Recipe* known = pool.FindRecipe(recipe.name); known && known != &recipe;
         known = pool.FindRecipe(recipe.name)) {
        // Repeats until the name is free or belongs to this recipe: "Spark", then
        // "Spark(Repeated)", and so on.
        recipe.name += "(Repeated)";
    }
    return pool;
}

Object* PoolHelper::QuickSpawnEffect(const Template<>& source, Vec2 position, Object* parent) {
    Object* effect = QuickSpawn(PoolType::FX, source, position, {}, parent);
    // A reused instance may already carry the component from an earlier spawn.
    if (effect && !effect->Get<ParticlesKiller>()) effect->Add<ParticlesKiller>();
    return effect;
}

void PoolHelper::QuickDespawn(PoolType type, Object* instance, float time) {
    // Giving back an instance that is no longer in use does nothing.
    if (!instance || !Pool::IsInUse(*instance)) return;
    if (!instance->IsActiveSelf()) instance->SetActive(true);
    if (time > 0) {
        PoolOf(type).DespawnAfter(*instance, time);
    } else {
        PoolOf(type).Despawn(*instance);
    }
}

}  // namespace glintrove
