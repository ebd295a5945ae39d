#pragma once

#include "core/pool_helper.h"

namespace glintrove {

/// Gives `spawnedModel` back to the in-game pool, and puts an instance of `source` (if any) under `parent` instead.
inline void ReplaceModel(Ref<Object>& spawnedModel, const Template<>& source = {}, Object* parent = nullptr) {
    PoolHelper::QuickDespawn(spawnedModel);
    spawnedModel = PoolHelper::QuickSpawn(source, parent);
}

}  // namespace glintrove
