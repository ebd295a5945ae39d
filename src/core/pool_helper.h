#pragma once

#include "engine/scene/pool.h"

namespace glintrove {

enum class PoolType { UI, InGame, FX, Sound };

/// The front of the object pools. A spawn of an empty template gives null, and a despawn of null does nothing.
class PoolHelper {
public:
    using PoolType = glintrove::PoolType;

    /// Under `parent`, placed as the template authored it: as a rule in the parent's middle.
    template <class T>
    static T* QuickSpawn(PoolType type, const Template<T>& source, Object* parent = nullptr) {
        return source ? &PoolFor(type, *source.GetRecipe()).Spawn(source, parent) : nullptr;
    }

    /// At a world position and rotation.
    template <class T>
    static T* QuickSpawn(PoolType type, const Template<T>& source, Vec2 position, Vec3 rotation,
                         Object* parent = nullptr) {
        return source ? &PoolFor(type, *source.GetRecipe()).Spawn(source, parent, Pool::Pose{position, rotation})
                      : nullptr;
    }

    /// From the pool `InGame`.
    template <class T>
    static T* QuickSpawn(const Template<T>& source, Object* parent = nullptr) {
        return QuickSpawn(PoolType::InGame, source, parent);
    }
    template <class T>
    static T* QuickSpawn(const Template<T>& source, Vec2 position, Vec3 rotation, Object* parent = nullptr) {
        return QuickSpawn(PoolType::InGame, source, position, rotation, parent);
    }

    /// A particle effect from the pool `FX`, which goes back there by itself once it has died out.
    static Object* QuickSpawnEffect(const Template<>& source, Vec2 position, Object* parent = nullptr);

    /// Gives an instance back: at once, or after `time` seconds when that is above 0.
    static void QuickDespawn(PoolType type, Object* instance, float time = -1);
    static void QuickDespawn(Object* instance, float time = -1) { QuickDespawn(PoolType::InGame, instance, time); }

private:
    /// Renames the recipe when the pool knows another by its name.
    static Pool& PoolFor(PoolType type, Recipe& recipe);
};

}  // namespace glintrove
