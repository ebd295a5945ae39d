/*
 * Runs the shared half of an offer that is paid for with gems or a video. A derived dialog puts
 * Choices in its view and later calls Offer, which needs the buttons bound there. A gem tap locks
 * the dialog, sends the trade and leads to OnBought or back to an unlocked dialog, while the video
 * is left to the derived class.
 */
#include "screens/dialogs/layer_refill_offer.h"

#include "app/ads/ad_button.h"
#include "app/ads/ad_helper.h"
#include "app/states/game_state_init.h"
#include "data/player/status.h"
#include "data/stored_items.h"
#include "data/tables/data_products.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/canvas_group.h"
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_alert.h"
#include "server/api/rpc_request_helper.h"
#include "server/rpc/rpc_response.h"

namespace glintrove {

Node LayerRefillOffer::Choices(NodeOf<Label> verb) {
    return Row(Theme::GAP, WatchAdButton(watchAdButton).OnTap(*this, &LayerRefillOffer::OnWatchAd),
               RaisedButton(Tone::Gold, Row(14, verb, Icon("icons/gem", 64), Outlined().Bind(FIELD(gemText))))
                   .Width(420)
                   .Bind(FIELD(buyButton))
                   .OnTap(*this, &LayerRefillOffer::BuyWithGems));
}

void LayerRefillOffer::Offer(std::string product, const std::string& placement) {
    productKey = std::move(product);
    const auto offered = DataTradeProducts::Find(productKey);
    // An unknown product leaves the price blank, and CanAfford then keeps the button off.
    gemText->text = offered ? std::to_string(offered->requirement.credit) : "";
    buyButton->interactable = CanAfford();

    watchAdButton->defaultText = DataTexts::GetTextForKey("watch");
    watchAdButton->advertisementId = placement;
    // A placement that the server's table does not list can never be ready: no button that would only stay grey.
    watchAdButton->SetActive(AdHelper::GetTimer(placement) != nullptr);
    watchAdButton->UpdateState();
}

void LayerRefillOffer::BuyWithGems() {
    // The balance is checked again at the tap, since it may have changed after Offer set the
    // button.
    if (!canvasGroup->interactable || !CanAfford()) return;
    // Locked before the request goes out, so a second tap cannot send a second trade.
    canvasGroup->interactable = false;
    RPCRequestHelper::Trade(productKey, WhileShown(RPCCallback{this, &LayerRefillOffer::OnTraded}));
}

bool LayerRefillOffer::CanAfford() const {
    const auto offered = DataTradeProducts::Find(productKey);
    // Having exactly the price is enough: at a price of 30, 30 gems pass and 29 do not.
    return offered && StoredOrEmpty<Status>(StoreKey::STATUS)->credit >= offered->requirement.credit;
}

void LayerRefillOffer::OnTraded(const RPCResponse& response) {
    // After a success the lock stays and OnBought takes over; a failure unlocks the buttons for
    // another try.
    if (response.IsSuccess()) return OnBought();
    canvasGroup->interactable = true;
    if (GameState_Init::IsAwaitingRestart()) return;
    OpenAbove<LayerAlert>().Alert("", DataTexts::GetTextForKey(response.error.msg),
                                  DataTexts::GetTextForKey("confirm"));
}

}  // namespace glintrove
