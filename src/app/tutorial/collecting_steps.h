#pragma once

#include "app/tutorial/layer_tutorial.h"

// The steps that the lobby plays once the player has the means for them.

namespace glintrove {

class LayerCharacterSelection;
class LayerCharacterUpgradeInfo;
class UICharacterThinSlot;

/// Opens a golden chest. It is complete when the server has granted the chest.
class LayerTutorial_Step_Gacha : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Gacha& layer);
    void OnSpawned() override;

private:
    void OnOpenChestTap();
};

/// Unlocks the character of the trigger, and makes it the player's.
class LayerTutorial_Step_Character : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Character& layer);
    void OnSpawned() override;

private:
    void OnCharacterTap();
    void OnUpgradeTap();
    void OnUpgradeEnded(bool isUpgraded);
    void OnUseTap();
    void UnfoldCard();
    /// Null while the card is not shown.
    UICharacterThinSlot* Card() const;

    Ref<LayerCharacterSelection> layerCharacterSelection;
    Ref<LayerCharacterUpgradeInfo> layerCharacterUpgradeInfo;
};

/// Shows the way to the collection, and explains it.
class LayerTutorial_Step_Collection : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Collection& layer);
    void OnSpawned() override;
};

}  // namespace glintrove
