/*
 * Takes a layer from the pool, counts real time until `SECONDS` have passed and closes it. The
 * result leaves through `OnDisable`, where a full run and an early close meet, and `elapsed` tells
 * them apart.
 */
#include "app/ads/house_video.h"

#include "core/pool_helper.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace glintrove {

void HouseVideo::Play(std::function<void(bool)> onEnd) {
    HouseVideo& video = *PoolHelper::QuickSpawn(PoolType::UI, TemplateOf<HouseVideo>());
    video.onEnd = std::move(onEnd);
    video.elapsed = 0;
}

void HouseVideo::OnSpawned() {
    UILayer::OnSpawned();
    meadow->sprite = Sprite::Named("ads/meadow");
    product->sprite = Sprite::Named("ads/fizzy_pop");
    product->SetNativeSize();
}

void HouseVideo::OnDespawned() {
    UILayer::OnDespawned();
    meadow->sprite = product->sprite = {};
}

void HouseVideo::Update() {
    // Capped so that the bar ends at exactly 1. At 3.2 the label reads 3.
    elapsed = std::min(SECONDS, elapsed + Time::RealDelta());
    progressBar->fillAmount = elapsed / SECONDS;
    timeText->text = fmt::format("{:.0f}", std::ceil(SECONDS - elapsed));
    if (elapsed >= SECONDS) Close();
}

void HouseVideo::OnDisable() {
    // Emptied before the call, so a callback that plays the video again keeps its new `onEnd`.
    if (onEnd) std::exchange(onEnd, {})(elapsed >= SECONDS);
}

}  // namespace glintrove
