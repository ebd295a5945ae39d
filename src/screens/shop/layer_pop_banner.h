#pragma once

#include "screens/shop/shop_goods.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Image;
class Label;
class PriceTag;
class TimerText;
class UISpawner;
struct Popup;

/// An offer over the menu: its picture, what it holds, the time left, and a button that buys it without asking again.
class LayerPopBanner final : public UILayer {
public:
    Ref<Image> picture;
    Ref<Label> titleText;
    Ref<UISpawner> spawnerRewardBanner;
    /// Hidden, with its parent, for an offer that does not run out.
    Ref<TimerText> timeLeftText;
    Ref<PriceTag> priceTag;

    static Node View(LayerPopBanner& layer);

    /// `onConfirm` runs once the offer is bought, `onCancel` when it is turned down. The back key runs neither.
    void Prompt(const Popup& popup, Callback<> onConfirm = {}, Callback<> onCancel = {});

    void OnBuyTap();
    void OnCancelTap();
    void Despawn() override;

private:
    void OnBought();

    ShopGood good;
    Callback<> confirmCallback, cancelCallback;
    RoutineHandle pictureLoad;
};

}  // namespace glintrove
