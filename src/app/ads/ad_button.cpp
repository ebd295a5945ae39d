/*
 * Sets the button and label from the ads setting and the placement's timer. While the timer is not
 * ready, a routine rewrites the label each frame and enables the button at the end. A timer reset
 * runs UpdateState again.
 */
#include "app/ads/ad_button.h"

#include "app/ads/ad_helper.h"
#include "core/date_time_helper.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace glintrove {

void AdButton::Start() {
    if (AdTimer* timer = AdHelper::GetTimer(advertisementId)) timer->onTimeReset.Add({this, &AdButton::UpdateState});
}

void AdButton::UpdateState() {
    // A countdown still running would go on overwriting the label and could enable the button
    // later.
    countdown.Stop();
    label->text = defaultText;
    const bool areAdsOn = StoredOrEmpty<Settings>(StoreKey::SETTING)->uiToggleAds != 0;
    button->interactable = areAdsOn && AdHelper::IsReady(advertisementId);
    const AdTimer* timer = AdHelper::GetTimer(advertisementId);
    if (areAdsOn && timer && !button->interactable) countdown = StartRoutine(CountTimer(timer));
}

Routine AdButton::CountTimer(const AdTimer* timer) {
    while (!timer->IsReady()) {
        label->text = DateTimeHelper::GetDateTimeStringWithFormat(timer->WaitingTime(), "HH:mm:ss");
        co_await NextFrame();
    }
    label->text = defaultText;
    button->interactable = true;
}

}  // namespace glintrove
