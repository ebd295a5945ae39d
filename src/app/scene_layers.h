#pragma once

#include "core/pool_helper.h"

namespace glintrove {

/// What lies over a scene's own objects, from the bottom up. The values are sorting orders.
enum class SceneLayer {
    Screens = 1000,
    Matching = 1500,
    Tutorial = 2000,
    Blockers = 3000,
    Title = 4000,
    Prompts = 5000
};

/// A root for that layer, as large as the canvas.
Node SceneLayerView(SceneLayer layer);

/// The layer's root in the open scene, made when the scene has none.
Object& SceneLayerRoot(SceneLayer layer);

/// Opens a screen in whichever scene is loaded.
template <class Screen>
Screen& SpawnOn(SceneLayer layer) {
    return *PoolHelper::QuickSpawn(PoolType::UI, TemplateOf<Screen>(), &SceneLayerRoot(layer));
}

}  // namespace glintrove
