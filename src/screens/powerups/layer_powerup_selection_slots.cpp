/*
 * Shows what the picks leave of the player's balances, draws the active slots with their locks,
 * and sells a further slot. Buying goes from a confirmation through a check of the free coins to a
 * trade request, whose answer either redraws the totals or shows the error. A flag is up from the
 * request to its answer, so that a second one is not sent meanwhile.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "data/config/game_settings.h"
#include "data/player/status.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "engine/widgets/image.h"
#include "screens/powerups/layer_powerup_selection.h"
#include "screens/powerups/powerup_prompts.h"
#include "server/api/rpc_request_helper.h"
#include "server/rpc/rpc_response.h"
#include "ui/widgets/label_value_changer.h"

namespace glintrove {
namespace {

constexpr const char* SLOT_PRODUCT = "power_up_slot_product_1";
constexpr int64_t SLOT_PRICE = 10'000;

int32_t SlotUnlockLevel() {
    return StoredOrEmpty<Settings>(StoreKey::SETTING)->powerUpSlotUnlockLevel;
}

}  // namespace

void LayerPowerupSelection::OnBuySlotTap() {
    if (isBuyingSlot) return;
    GameMenuUIManager::Instance()->PromptConfirmMessage(
        DataTexts::GetTextForKey("slot_unlock_title"), DataTexts::GetTextForKey("slot_unlock_requirement_coin"),
        DataTexts::GetTextForKey("confirm"), {this, &LayerPowerupSelection::BuySlot});
}

void LayerPowerupSelection::OnChannelLockTap() {
    GameMenuUIManager::Instance()->Alert("", DataTexts::Format("slot_unlock_requirement_level", SlotUnlockLevel()));
}

// The figures are balances less reservations, so they drop when a priced power-up is picked and
// rise again when it is removed.
void LayerPowerupSelection::RefreshTotals() {
    gemCount->SetValue(picks.GemsLeft(), true);
    coinCount->SetValue(picks.CoinsLeft(), true);
    RefreshSelectedActiveSlots();
}

void LayerPowerupSelection::RefreshSelectedActiveSlots() {
    const std::vector<std::string> ids = picks.ActiveIds();
    for (size_t slot = 0; slot < selectedSlotIcons.size(); ++slot) {
        // A slot beyond the active picks gets null settings and with them an empty sprite, which
        // clears the icon of a pick that was removed.
        const auto settings = slot < ids.size() ? GameSettings::GetInstance()->GetPowerupSettings(ids[slot]) : nullptr;
        selectedSlotIcons[slot]->sprite = settings ? Sprite::Named(settings->skillIcon_normal) : Sprite();
    }

    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    const bool lacksSecond = status->powerUpSlotCount < 2;
    const bool lacksThird = status->powerUpSlotCount < SLOT_COUNT;
    // With one slot, the second shows the padlock and the third the buy button. With two, the
    // third shows the buy button from the unlock level on and the padlock below it. With three,
    // both are hidden.
    const bool isThirdForSale = lacksThird && (lacksSecond || status->level >= SlotUnlockLevel());
    lockedByPurchaseDisplay->SetActive(isThirdForSale);
    lockedByChannelDisplay->SetActive(lacksSecond || (lacksThird && !isThirdForSale));
    // There is a single padlock, moved under the picture of the slot it locks. Index 2 is used
    // even while it is hidden, so the list needs at least three icons.
    lockedByChannelDisplay->SetParent(selectedSlotIcons[lacksSecond ? 1 : 2]->GetObject().Parent());
}

void LayerPowerupSelection::BuySlot() {
    // Coins that are reserved for chosen power-ups are not there to spend.
    if (picks.CoinsLeft() < SLOT_PRICE)
        return PromptIfShort(PowerupPicks::Verdict::ShortOfCoins, {this, &LayerPowerupSelection::Close});
    // The flag is tested again because OnBuySlotTap only saw it before the confirmation. It is set
    // after the coin check, so a refusal for lack of coins does not block later attempts.
    if (std::exchange(isBuyingSlot, true)) return;
    RPCRequestHelper::Trade(SLOT_PRODUCT, {this, &LayerPowerupSelection::OnSlotTraded});
}

void LayerPowerupSelection::OnSlotTraded(const RPCResponse& response) {
    // Cleared before the result is looked at, so that the player can try again after a failure.
    isBuyingSlot = false;
    if (response.IsSuccess()) return RefreshTotals();
    GameMenuUIManager::Instance()->AlertProblem(response.error.msg);
}

}  // namespace glintrove
