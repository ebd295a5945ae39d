/*
 * Fills the pop-ups for rewards, characters and power-ups. Each Show method either finds nothing
 * to announce and closes the layer after the frame, or fills the view and lets the close button
 * come in. What was spawned for one showing is cleared in Despawn, before the base class takes the
 * layer down.
 */
#include "screens/rewards/new_item_popups.h"

#include "core/pool_helper.h"
#include "core/routines/component_routines.h"
#include "data/config/character_settings.h"
#include "data/config/game_settings.h"
#include "data/rules/reward.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_texts.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/widgets/label.h"
#include "screens/powerups/ui_powerup_slot.h"
#include "screens/rewards/sparkle_burst.h"
#include "screens/rewards/ui_new_reward_banner.h"
#include "server/sound/sound_manager.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

void LayerPopNewItem::RevealCloseButton() {
    closeButton->SetActive(false);
    RunAfter(this, 0.5, [this] { closeButton->SetActive(true); });
}

void LayerPopNewItem::CloseAfterFrame() {
    // Hidden so that no tap can close the layer a first time during the wait.
    closeButton->SetActive(false);
    RunAfterFrame(this, [this] { Close(); });
}

void LayerPopNewReward::ShowReward(const Reward& reward) {
    // False means that no part of the reward got a banner.
    if (!UINewRewardBanner::CreateBanners(*spawnerRewardBanner, reward)) return CloseAfterFrame();
    RevealCloseButton();
}

void LayerPopNewReward::Despawn() {
    // The banners hang under the spawner's parent, not under the spawner itself.
    DespawnChildren(*spawnerRewardBanner->GetObject().Parent());
    UILayer::Despawn();
}

void LayerPopNewCharacter::ShowCharacter(const std::string& characterID) {
    const auto character = GameSettings::GetInstance()->GetCharacterSettings(characterID);
    if (!character) return CloseAfterFrame();
    SoundManager::Play("WUMBLES UISFX011");
    nameText->text = character->CharacterName();
    PoolHelper::QuickSpawn(PoolType::UI, character->displayVictoryTemplate, modelParent);
    PopReward(*content, *effect);
    RevealCloseButton();
}

void LayerPopNewCharacter::Despawn() {
    // Without this the model would still stand there when the layer is shown again.
    DespawnChildren(*modelParent);
    UILayer::Despawn();
}

void LayerPopNewSkill::ShowSkill(const std::string& skillID) {
    const auto settings = GameSettings::GetInstance()->GetPowerupSettings(skillID);
    const auto row = DataPowerups::Find(skillID);
    // The slot needs the settings and the texts need the table row, so both are checked before any
    // sound plays.
    if (!settings || !row) return CloseAfterFrame();
    SoundManager::Play("buff unlock");
    powerupSlot->SetItem(settings);
    powerupSlot->ShowAsPreview();
    nameText->text = DataTexts::GetTextForKey(row->name);
    descText->text = DataTexts::GetTextForKey(row->description);
    PopReward(*content, *effect);
    RevealCloseButton();
}

}  // namespace glintrove
