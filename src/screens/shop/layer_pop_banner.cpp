/*
 * Shows one offer and carries it from prompt to purchase. Prompt looks the good up from the
 * popup's trigger and fills the layer from it, and the buy button then acts on that same stored
 * good. Trades and store purchases report back through one callback, which confirms and closes.
 */
#include "screens/shop/layer_pop_banner.h"

#include "app/store/payment_manager.h"
#include "core/date_time_helper.h"
#include "data/tables/popups.h"
#include "screens/menu_calls.h"
#include "screens/rewards/ui_new_reward_banner.h"
#include "screens/shop/banner_picture.h"
#include "screens/shop/price_tag.h"
#include "server/api/rpc_request_helper.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/widgets/timer_text.h"

namespace glintrove {
namespace {

/// An offer with this many seconds left counts as one without an end.
constexpr int64_t ENDLESS = 100'000'000;

}  // namespace

Node LayerPopBanner::View(LayerPopBanner& layer) {
    const Node details = Column(
        Theme::GAP, Text("offer_contents").Width(760),
        Group(Row(16, Floating(Spawner<UINewRewardBanner>().Bind(FIELD(layer.spawnerRewardBanner)))).Scale(0.72F))
            .Size(780, 240),
        Row(10, Icon("icons/clock", 52), Text({}, 38, Theme::ROSE).With<TimerText>().Bind(FIELD(layer.timeLeftText))),
        Pulsing(Compose<PriceTag>().Bind(FIELD(layer.priceTag)))
            .As<Button>()
            .Width(420)
            .Named("buyButton")
            .OnTap(layer, &LayerPopBanner::OnBuyTap));
    return Dialog(Heading().Bind(FIELD(layer.titleText)),
                  Row(36, Picture().Size(560, 490).Bind(FIELD(layer.picture)), details),
                  {CloseButton().OnTap(layer, &LayerPopBanner::OnCancelTap)});
}

void LayerPopBanner::Prompt(const Popup& popup, Callback<> onConfirm, Callback<> onCancel) {
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    good = ShopGood::Of(popup.trigger);
    // A layer that is prompted again may still be loading the former picture, which would
    // otherwise land on the new offer.
    pictureLoad.Stop();
    pictureLoad = StartRoutine(ShowBannerPicture(picture, popup.assetKey));
    titleText->text = good.Name();
    priceTag->Show(good);
    UINewRewardBanner::CreateBanners(*spawnerRewardBanner, good.Contents() ? *good.Contents() : Reward());

    const int64_t timeLeft = good.Conditions() ? good.Conditions()->GetTimeLeftInSeconds() : ENDLESS;
    // The parent row holds the clock icon too, so both vanish together. With 3600 seconds left the
    // row shows, and the timer aims at the current time stamp plus 3600.
    timeLeftText->GetObject().Parent()->SetActive(timeLeft < ENDLESS);
    if (timeLeft < ENDLESS) timeLeftText->SetTargetTime(DateTimeHelper::GetCurrentTimeStamp() + timeLeft);
}

void LayerPopBanner::OnBuyTap() {
    // The reply can arrive after the layer was closed or shown again. Comparing the showing of the
    // tap with the present one keeps a late reply from confirming another offer.
    const auto onBought = [this, showing = Showing()] {
        if (showing == Showing() && !IsClosing()) OnBought();
    };
    if (good.trade) {
        RPCRequestHelper::Trade(good.trade->key, BlockUntilReply({this, onBought}));
    } else if (good.storeProduct && good.IsOffered()) {
        PaymentManager::GetInstance()->Purchase(good.storeProduct->storeProductId, {this, onBought});
    } else {
        OnBought();
    }
}

void LayerPopBanner::OnCancelTap() {
    cancelCallback();
    Close();
}

void LayerPopBanner::Despawn() {
    // The banners stand beside the spawner and not under it, so it is the parent's children that
    // are cleared.
    DespawnChildren(*spawnerRewardBanner->GetObject().Parent());
    UILayer::Despawn();
}

void LayerPopBanner::OnBought() {
    confirmCallback();
    Close();
}

}  // namespace glintrove
