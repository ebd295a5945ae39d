/*
 * Feeds two tables, one of characters and one of power-ups, each through its own data source.
 * Awake sets up the sources once, and each spawn reloads them, so the cells reflect what has been
 * unlocked since the last visit.
 */
#include "screens/characters/layer_player_progress.h"

#include "data/config/game_settings.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// Settings without a power-up row are dropped first, because the sort reads the row's level. The
// sort is stable: levels 5, 3, 5 become 3, 5, 5, with the two fives in their former order.
std::vector<GameSettings::PowerupPtr> PowerupsByUnlockLevel() {
    auto powerups = GameSettings::GetInstance()->GetAllVisiblePowerupSettings();
    std::erase_if(powerups, [](const auto& settings) { return !settings->Powerup(); });
    std::ranges::stable_sort(powerups, {},
                             [](const auto& settings) { return settings->Powerup()->prerequisite.level; });
    return powerups;
}

}  // namespace

void UIPowerupSlot1::Refresh() {
    const auto powerup = item ? item->Powerup() : nullptr;
    if (!powerup) return;
    const SharedSkillSettings& shared = GameSettings::GetInstance()->sharedSkillSettings;
    const bool isUnlocked = powerup->prerequisite.IsMet();

    // The banner's colour follows whether the power-up is active, while the icon, background, lock
    // and level follow whether its prerequisite is met.
    bannerBG->color = powerup->IsActive() ? Theme::ROSE : Theme::BLUE;
    nameText->text = DataTexts::GetTextForKey(item->id + "_name");
    powerupIcon->sprite = Sprite::Named(isUnlocked ? item->skillIcon_normal : item->skillIcon_grey);
    powerupBG->sprite = Sprite::Named(isUnlocked ? shared.bgYellow : shared.bgGrey);
    lockedIcon->SetActive(!isUnlocked);
    levelRequirementGO->SetActive(!isUnlocked);
    levelRequirementText->text = std::to_string(powerup->prerequisite.level);
}

void LayerPlayerProgress::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<UICharacterSlot>>();
    dataSource->Setup(*tableView, {.getItems = [] { return GameSettings::GetInstance()->GetAllCharacterSettings(); }});
    dataSource2 = &GetObject().Add<SimpleTableViewDataSource<UIPowerupSlot1>>();
    dataSource2->Setup(*tableView2, {.getItems = PowerupsByUnlockLevel});
}

void LayerPlayerProgress::OnSpawned() {
    UILayer::OnSpawned();
    dataSource->ReloadData();
    dataSource2->ReloadData();
}

}  // namespace glintrove
