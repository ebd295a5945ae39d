/*
 * Declares the stamina offer, which closes after a purchase or a finished video.
 */
#pragma once

#include "screens/dialogs/layer_refill_offer.h"

namespace glintrove {

/// Offers a stamina refill.
class LayerBuyStamina : public LayerRefillOffer {
public:
    static Node View(LayerBuyStamina& layer);
    void OnSpawned() override;

private:
    void OnWatchAd() override;
    void OnBought() override { Close(); }
};

}  // namespace glintrove
