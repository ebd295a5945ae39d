/*
 * Spawns a pooled node at the placeholder's place and applies the layout document last, so that
 * its position wins over the copied one.
 */
#include "ui/nodes/ui_spawner.h"

#include "core/pool_helper.h"
#include "ui/nodes/ui_node_uim.h"

namespace glintrove {

void UISpawner::Start() {
    if (spawnOnStart) SpawnNode();
}

UINode& UISpawner::SpawnNode(Object* reference) {
    const Object& place = reference ? *reference : GetObject();
    UINode& node = *PoolHelper::QuickSpawn(PoolType::UI, nodeTemplate, place.Parent());
    Object& object = node.GetObject();
    // A node may have closed itself while it was spawned.
    if (!Pool::IsInUse(object)) return node;

    // Position and scale come from the spawner even when a `reference` gives the parent.
    object.SetLocalPosition(GetObject().LocalPosition());
    // With `place` at index 2, the node takes 2 and `place` moves up to 3.
    object.SetSiblingIndex(place.SiblingIndex());
    object.localScale = GetObject().localScale;
    if (!uimContent.empty()) InitUINodeWithUIM(node, uimContent);
    return node;
}

}  // namespace glintrove
