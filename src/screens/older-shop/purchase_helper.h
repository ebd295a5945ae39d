#pragma once

#include "engine/scene/component.h"
#include "screens/older-shop/shop_data.h"

namespace glintrove {

class ParticleMotionController;

/// Buys the good of its card. The balances change only by the server's word.
class PurchaseHelper final : public Component {
public:
    ShopData shopData;
    Ref<ParticleMotionController> parSys;

    void Start() override;

    /// The advertising placement that pays for this kind of good; empty when none does.
    std::string Placement() const;
    /// Plays the good's video, or asks whether to buy it; a player who is short is taken to the shop screen instead.
    void ShowBuyDialog();
    /// Makes the purchase.
    void AddItem();

private:
    std::string ItemText() const;
    /// False when no video can be watched.
    bool TryVideo();
    void OnDelivered();

    bool usePartSys = false;
};

}  // namespace glintrove
