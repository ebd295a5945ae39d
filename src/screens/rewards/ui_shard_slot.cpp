/*
 * Fills a table cell with the shard of its character, spawned from a pool into one container that
 * is emptied before each drawing and on despawn.
 */
#include "screens/rewards/ui_shard_slot.h"

#include "core/pool_helper.h"
#include "engine/animation/skeleton_graphic.h"

namespace glintrove {

Node UIShardSlot::View(UIShardSlot& slot) {
    return Group(Group().Fill().Bind(FIELD(slot.bannerContainer))).Size(190);
}

void UIShardSlot::ShowAsPreview() {
    DespawnChildren(*bannerContainer);
    PoolHelper::QuickSpawn(PoolType::UI, item->displayShardTemplate, bannerContainer);
}

void UIShardSlot::OnDespawned() {
    DespawnChildren(*bannerContainer);
    SimpleTableViewCell::OnDespawned();
}

}  // namespace glintrove
