/*
 * Draws the card of one power-up as locked, usable or selected, with its stock or its price.
 * ShowBare sets the look and hides all counters, and SetSelected then turns on those that apply.
 * Gifts and previews stop at the bare look. The card does not store whether it is selected; the
 * caller passes that in.
 */
#include "screens/powerups/ui_powerup_slot.h"

#include "core/preferences_helper.h"
#include "data/config/game_settings.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "screens/powerups/powerup_picks.h"

namespace glintrove {
namespace {

constexpr int64_t MOST_SHOWN = 99;
constexpr float RATTLE_SECONDS = 0.5F;

}  // namespace

// Undoes what an earlier use may have left behind: a preview hides the name and card, and an
// unlock cut short leaves its effect on. Without an item the card is left as it is.
void UIPowerupSlot::Refresh() {
    if (!item) return;
    GetObject().name = item->id;
    nameText->text = DataTexts::GetTextForKey(item->id + "_name");
    nameText->SetActive(true);
    card->SetActive(true);
    unlockEffect->SetActive(false);
}

void UIPowerupSlot::SetSelected(bool selected) {
    const auto powerup = item->Powerup();
    const int64_t stock = PowerupStock(item->id);
    // In solo play the list of new power-ups is ignored, so they are not held back as locked
    // there.
    const bool isUnrevealed = !GlobalGameController::GetInstance()->IsSolo() &&
                              PreferencesHelper::IsStringPreferencesContainsElement(item->id, NEW_POWERUPS_KEY);
    // Stock outweighs an unmet prerequisite, just as it does when the power-up is picked.
    if (!powerup || isUnrevealed || (stock <= 0 && !powerup->prerequisite.IsMet())) return ShowBare(Look::Locked);

    ShowBare(selected ? Look::Selected : Look::Usable);
    itemCountDisplay->SetActive(true);
    if (stock > 0) {
        stockText->SetActive(true);
        // A stock of 99 is shown in full, and 100 becomes \"99+\".
        itemCount->text = stock > MOST_SHOWN ? "99+" : std::to_string(stock);
        return;
    }
    const Requirement& cost = powerup->requirement;
    itemCount->text = selected ? "+1" : "0";
    costDisplay->SetActive(true);
    // Gems take precedence: a cost of 0 credit and 500 coins shows the coin icon and 500.
    costIcon->sprite = Sprite::Named(cost.credit > 0 ? "icons/gem" : "icons/coin");
    costText->text = std::to_string(cost.credit > 0 ? cost.credit : cost.coin);
}

void UIPowerupSlot::ShowAsGift() {
    ShowBare(Look::Selected);
}

void UIPowerupSlot::ShowAsPreview() {
    ShowBare(Look::Usable);
    nameText->SetActive(false);
    card->SetActive(false);
}

void UIPowerupSlot::ShowBare(Look look) {
    const SharedSkillSettings& shared = GameSettings::GetInstance()->sharedSkillSettings;
    const auto powerup = item->Powerup();
    // The rarity only picks a background here, one for active power-ups and another for the rest,
    // including those without data.
    const std::string ofItsKind =
        shared.GetBGSpriteForSkillRarity(powerup && powerup->IsActive() ? SkillRarity::RARE : SkillRarity::COMMON);
    switch (look) {
        case Look::Locked:
            background->sprite = Sprite::Named(shared.bgGrey);
            icon->sprite = Sprite::Named(item->skillIcon_grey);
            break;
        case Look::Usable:
            background->sprite = Sprite::Named(ofItsKind);
            icon->sprite = Sprite::Named(item->skillIcon_off);
            break;
        case Look::Selected:
            background->sprite = Sprite::Named(shared.bgYellow);
            icon->sprite = Sprite::Named(item->skillIcon_normal);
            break;
    }
    lockedIcon->SetActive(look == Look::Locked);
    selectedBorder->SetActive(look == Look::Selected);
    itemCountDisplay->SetActive(false);
    costDisplay->SetActive(false);
    stockText->SetActive(false);
}

// Rattles the padlock, then shows the usable look while the effect runs out. It takes
// UNLOCK_SECONDS in all, the time the selection screen waits for each card, so that constant must
// not fall below RATTLE_SECONDS.
Routine UIPowerupSlot::Unlock() {
    unlockEffect->SetActive(true);
    co_await lockedIcon->ShakeRotation({0, 0, 25}, RATTLE_SECONDS, {.vibrato = 24, .fadeOut = false});
    ShowBare(Look::Usable);
    background->GetObject().PunchScale(Vec3(0.3F), RATTLE_SECONDS);
    co_await Seconds(UNLOCK_SECONDS - RATTLE_SECONDS);
    unlockEffect->SetActive(false);
    // Brings back the counters that ShowBare hid. The id must be off the list of new power-ups by
    // now, or the card would turn locked again outside solo play.
    SetSelected(false);
}

}  // namespace glintrove
