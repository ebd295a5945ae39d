/*
 * Makes the star burst and plays the entrance that goes with it. The burst does not start by
 * itself; PopReward sets it off together with the movement.
 */
#include "screens/rewards/sparkle_burst.h"

#include "ui/kit/theme.h"

namespace glintrove {

NodeOf<ParticleSystem> SparkleBurst() {
    return Make<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Named("fx/star"), Sprite::Named("fx/spark")},
                                                 .colors = {Theme::SUN, Theme::CREAM, Theme::ROSE, Theme::LILAC},
                                                 .burst = 32,
                                                 .speed = {300, 760},
                                                 .size = {30, 64},
                                                 .gravity = 400,
                                                 .drag = 2,
                                                 .endScale = 0.3F,
                                                 .playsOnEnable = false});
}

void PopReward(Object& content, ParticleSystem& effect) {
    constexpr float SECONDS = 0.2F;
    // A tween left from an earlier pop would go on changing the scale and rotation that are reset
    // next.
    Tween::KillAllOf(&content);
    content.localScale = Vec3(0.1F);
    content.localEulerAngles = Vec3(0);
    // Slow at first, then sudden: halfway through the time the curve is at 2^-5, about 0.03, and
    // it ends at exactly 1.
    content.ScaleTo(1, SECONDS).Eased([](float t) { return std::exp2(10 * (t - 1)); });
    content.RotateTo({0, 0, 360}, SECONDS);
    effect.Play();
}

}  // namespace glintrove
