#pragma once

#include "data/config/powerup_settings.h"
#include "screens/characters/ui_character_slot.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Image;

/// A power-up on the progress screen, with the level that unlocks it.
class UIPowerupSlot1 final : public SimpleTableViewCell<PowerupSettings> {
public:
    Ref<Label> nameText, levelRequirementText;
    Ref<Object> levelRequirementGO, lockedIcon;
    Ref<Image> powerupBG, powerupIcon, bannerBG;

    static Node View(UIPowerupSlot1& slot);

    void Refresh() override;
};

/// What the player has unlocked and what is to come: every character, and every power-up by its level.
class LayerPlayerProgress final : public UILayer {
public:
    Ref<TableViewBase> tableView, tableView2;

    static Node View(LayerPlayerProgress& layer);

    void Awake() override;
    void OnSpawned() override;

private:
    Ref<SimpleTableViewDataSource<UICharacterSlot>> dataSource;
    Ref<SimpleTableViewDataSource<UIPowerupSlot1>> dataSource2;
};

}  // namespace glintrove
