#include "app/tutorial/collecting_steps.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/tutorial/tutorial_view.h"
#include "core/routines/component_routines.h"

namespace glintrove {

Node LayerTutorial_Step_Gacha::View(LayerTutorial_Step_Gacha& layer) {
    const Target chests = Control("GameMenuUIManager/chestButton");
    const Target open = Control("LayerChests/goldenChestOpenButton");
    return OverlayView(layer, {Saying({chests}), Tapping(layer, "enterLayerChestBtn", chests),
                               Saying({Control("LayerChests/goldenCard")}),
                               Tapping({{open, {&layer, &LayerTutorial_Step_Gacha::OnOpenChestTap}, "openChestBtn"}})});
}

void LayerTutorial_Step_Gacha::OnSpawned() {
    LayerTutorial::OnSpawned();
    const auto takeOffLock = [] { GameMenuUIManager::Instance()->RefreshPlayerStatus(); };
    AddSequence({Page("gacha", 1, 2, takeOffLock), AwaitTap(), Page("gacha", 3, 4), AwaitTap()});
}

void LayerTutorial_Step_Gacha::OnOpenChestTap() {
    if (!PressCoveredButton()) return;
    HideCurrentLayout();
    DoWhen(
        this, [] { return !GameMenuUIManager::Instance()->IsInputBlocked(); },
        [this] { Control("LayerChestOpen")() ? Complete() : Abandon(); });
}

}  // namespace glintrove
