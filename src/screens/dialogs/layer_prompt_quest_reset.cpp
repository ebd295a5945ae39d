/*
 * Sets up the daily mission offer at each spawn and routes the end of the video to the confirm
 * answer.
 */
#include "screens/dialogs/layer_prompt_quest_reset.h"

#include "app/ads/ad_button.h"
#include "app/ads/ad_helper.h"
#include "engine/widgets/canvas_group.h"

namespace glintrove {

void LayerPromptQuestReset::OnSpawned() {
    LayerRefillOffer::OnSpawned();
    Offer("mission_product_1", AdHelper::AD_ID_REFRESH_DAILY_MISSION);
}

void LayerPromptQuestReset::OnWatchAd() {
    // Locks the dialog before the video starts, so BuyWithGems returns early while it runs.
    canvasGroup->interactable = false;
    AdHelper::ShowAd(watchAdButton->advertisementId, AdHelper::AD_CHANNEL_MISSION,
                     WhileShown(AdCallback{this, &LayerPromptQuestReset::OnConfirmTap}));
}

}  // namespace glintrove
