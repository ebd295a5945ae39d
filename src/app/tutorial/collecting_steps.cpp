/*
 * Scripts three tutorial steps, each as a View that builds the layouts and an OnSpawned that
 * queues the nodes. The two lists must keep the same order, because each Page and each AwaitTap
 * shows the next layout. Most taps lead straight on to the next node, while those that depend on a
 * screen or a server's answer have their own handler, which calls ProcessQueuedNode, Complete or
 * Abandon when the outcome is known.
 */
#include "app/tutorial/collecting_steps.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/tutorial/tutorial_view.h"
#include "core/routines/component_routines.h"
#include "engine/widgets/canvas_group.h"
#include "screens/characters/layer_character_selection.h"
#include "screens/characters/layer_character_upgrade_info.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

Node LayerTutorial_Step_Gacha::View(LayerTutorial_Step_Gacha& layer) {
    const Target chests = Control("GameMenuUIManager/chestButton");
    const Target open = Control("LayerChests/goldenChestOpenButton");
    return OverlayView(layer, {Saying({Control("ticketMachine")}), Tapping(layer, "enterLayerChestBtn", chests),
                               Saying({Control("LayerChests/goldenCard")}),
                               Tapping({{open, {&layer, &LayerTutorial_Step_Gacha::OnOpenChestTap}, "openChestBtn"}})});
}

void LayerTutorial_Step_Gacha::OnSpawned() {
    LayerTutorial::OnSpawned();
    const auto takeOffLock = [] { GameMenuUIManager::Instance()->RefreshPlayerStatus(); };
    // Four nodes for the four layouts of View. The refresh runs before the first layout shows,
    // ahead of the tap on the chest button.
    AddSequence({Page("gacha", 1, 2, takeOffLock), AwaitTap(), Page("gacha", 3, 4), AwaitTap()});
}

void LayerTutorial_Step_Gacha::OnOpenChestTap() {
    if (!PressCoveredButton()) return;
    // A hidden layout is also not counted as stranded in Update, however long the wait below
    // lasts.
    HideCurrentLayout();
    // Once input is free again, an open LayerChestOpen means that the chest was granted; without
    // it the step is given up.
    DoWhen(
        this, [] { return !GameMenuUIManager::Instance()->IsInputBlocked(); },
        [this] { Control("LayerChestOpen")() ? Complete() : Abandon(); });
}

Node LayerTutorial_Step_Character::View(LayerTutorial_Step_Character& layer) {
    using Self = LayerTutorial_Step_Character;
    const auto onCard = [&layer](auto part) -> Target {
        // Looked up at each call, since the card does not exist yet when the view is built.
        return [&layer, part]() -> Object* { return layer.Card() ? &(layer.Card()->*part)->GetObject() : nullptr; };
    };
    const Target card = onCard(&UICharacterThinSlot::cardButton);
    return OverlayView(
        layer,
        {Saying(), Tapping(layer, "leftTabBtn", Control("leftSideTabButton")),
         Tapping({{Control("characterButton"), {&layer, &Self::OnCharacterTap}, "characterBtn"}}), Saying({card}),
         Saying({onCard(&UICharacterThinSlot::upgradeButton)}),
         Tapping(layer, "enterUpgradeBtn", onCard(&UICharacterThinSlot::upgradeButton)),
         Saying(
             {Control("LayerCharacterUpgradeInfo/skillNameText"), Control("LayerCharacterUpgradeInfo/skillDesc2Text")}),
         Tapping({{Control("LayerCharacterUpgradeInfo/upgradeButton"), {&layer, &Self::OnUpgradeTap}, "upgradeBtn"}}),
         Saying({card}), Saying({card}),
         Tapping({{onCard(&UICharacterThinSlot::useButton), {&layer, &Self::OnUseTap}, "useBtn"}})});
}

void LayerTutorial_Step_Character::OnSpawned() {
    LayerTutorial::OnSpawned();
    const Action unfold = [this] { UnfoldCard(); };
    // Eleven nodes for eleven layouts. The card is unfolded before pages 4 and 8, so that its
    // upgrade and use buttons can be pointed at afterwards.
    AddSequence({Page("character", 1, 3), AwaitTap(), AwaitTap(), Page("character", 4, 4, unfold),
                 Page("character", 5, 6), AwaitTap(), Page("character", 7, 7), AwaitTap(),
                 Page("character", 8, 8, unfold), Page("character", 9, 10), AwaitTap()});
}

void LayerTutorial_Step_Character::OnCharacterTap() {
    constexpr double MOST_SECONDS_TO_FIND_CARD = 3;
    HideCurrentLayout();
    // Spawned here rather than by pressing the covered button, because the step needs the screen
    // itself to hand it the character and to find the card.
    layerCharacterSelection = &GameMenuUIManager::Instance()->spawnerLayerCharacter->Spawn<LayerCharacterSelection>();
    layerCharacterSelection->unlockingCharacterId = data.characterId;
    // The card may take some frames to appear. If it is not there within 3 seconds, the step is
    // abandoned.
    DoWhen(
        this, [this] { return Card() != nullptr; }, [this] { ProcessQueuedNode(true); }, MOST_SECONDS_TO_FIND_CARD,
        [this] { Abandon(); });
}

void LayerTutorial_Step_Character::OnUpgradeTap() {
    HideCurrentLayout();
    layerCharacterUpgradeInfo = Shared<World>().Find<LayerCharacterUpgradeInfo>();
    // Subscribed before the upgrade starts, so that an answer given within the call is not missed.
    layerCharacterUpgradeInfo->onUpgradeEnded.Add({this, &LayerTutorial_Step_Character::OnUpgradeEnded});
    layerCharacterUpgradeInfo->OnUpgradeTap();
}

void LayerTutorial_Step_Character::OnUpgradeEnded(bool isUpgraded) {
    constexpr double ADMIRE_SECONDS = 0.2;
    // Without this, a further upgrade on the same screen would move the tutorial on again.
    layerCharacterUpgradeInfo->onUpgradeEnded.RemoveAllOf(this);
    if (!isUpgraded) return Abandon();
    // The unlocking cannot be repeated, so the step counts as complete from here. Leaving during
    // pages 8 to 10 does not bring it back.
    TutorialManager::GetInstance()->SetStepComplete(TutorStep::Step_Character);
    RunAfter(this, ADMIRE_SECONDS, [this] {
        layerCharacterUpgradeInfo->Close();
        // Forced, because the AwaitTap node that is current never reports itself done.
        ProcessQueuedNode(true);
    });
}

void LayerTutorial_Step_Character::OnUseTap() {
    if (PressCoveredButton()) Complete();
}

void LayerTutorial_Step_Character::UnfoldCard() {
    // A card whose panel is open already is left as it is.
    if (auto* card = Card(); card && !card->buttonPanel->IsActive()) card->OnSelect();
}

UICharacterThinSlot* LayerTutorial_Step_Character::Card() const {
    return layerCharacterSelection ? layerCharacterSelection->GetUnlockingCharacterSlot() : nullptr;
}

Node LayerTutorial_Step_Collection::View(LayerTutorial_Step_Collection& layer) {
    const auto album = [](const std::string& name) { return Control("LayerCollections/" + name); };
    return OverlayView(layer, {Saying(), Tapping(layer, "leftTabBtn", Control("leftSideTabButton")),
                               Tapping(layer, "characterBtn", Control("characterButton")),
                               Tapping(layer, "collectionBtn", Control("collectionButton")),
                               Saying({album("UICollectionNode")}), Saying({album("photoGrid")}),
                               Saying({album("skillName"), album("skillDescription")}), Saying({album("photoGrid")})});
}

void LayerTutorial_Step_Collection::OnSpawned() {
    LayerTutorial::OnSpawned();
    // Five pages and three taps use up the eight layouts; Finish shows none and ends the step.
    AddSequence({Page("collection", 1, 2), AwaitTap(), AwaitTap(), AwaitTap(), Page("collection", 3, 4),
                 Page("collection", 5, 5), Page("collection", 6, 7), Page("collection", 8, 9), Finish()});
}

}  // namespace glintrove
