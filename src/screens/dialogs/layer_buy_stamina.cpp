/*
 * Sets up the stamina offer on each spawn and runs its video, with the button hidden when none is
 * available.
 */
#include "screens/dialogs/layer_buy_stamina.h"

#include "app/ads/ad_button.h"
#include "app/ads/ad_helper.h"
#include "engine/widgets/canvas_group.h"

namespace glintrove {

void LayerBuyStamina::OnSpawned() {
    LayerRefillOffer::OnSpawned();
    Offer("stamina_product_1", AdHelper::AD_ID_REFILL_STAMINA);
    watchAdButton->SetActive(AdHelper::IsVideoAvailable(AdHelper::AD_ID_REFILL_STAMINA));
}

void LayerBuyStamina::OnWatchAd() {
    // Blocks the dialog's buttons until the video ends. A video that does not finish leaves the
    // offer open and usable.
    canvasGroup->interactable = false;
    const auto onEnded = [this](AdState state, const std::optional<AdReward>&) {
        canvasGroup->interactable = true;
        if (state == AdState::Finished) Close();
    };
    AdHelper::ShowAd(watchAdButton->advertisementId, AdHelper::AD_CHANNEL_MENU, WhileShown(AdCallback{this, onEnded}));
}

}  // namespace glintrove
