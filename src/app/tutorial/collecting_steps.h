#pragma once

#include "app/tutorial/layer_tutorial.h"

// The steps that the lobby plays once the player has the means for them.

namespace glintrove {

/// Opens a golden chest. It is complete when the server has granted the chest.
class LayerTutorial_Step_Gacha : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Gacha& layer);
    void OnSpawned() override;

private:
    void OnOpenChestTap();
};

}  // namespace glintrove
