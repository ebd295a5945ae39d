#pragma once

#include "data/config/character_settings.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

/// A character's shard, as a chest presents it.
class UIShardSlot final : public SimpleTableViewCell<CharacterSettings> {
public:
    Ref<Object> bannerContainer;

    static Node View(UIShardSlot& slot);

    /// Draws the item, which is set beforehand.
    void ShowAsPreview();

    void Refresh() override {}
    void OnDespawned() override;
};

}  // namespace glintrove
