/*
 * Builds the scrim, rays and badge of the effect, and an animator with one clip for a rise and one
 * for a fall.
 */
#include "engine/animation/animator.h"
#include "screens/rankings/channel_level_up_effect.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node ChannelLevelUpEffect::View(ChannelLevelUpEffect& effect) {
    constexpr float SECONDS = 2.4F;
    const Node rays = Rays(Theme::SUN, 1000);
    const Node badge =
        Icon({}, 400).Bind(effect.bg).Add(Outlined({}, 130, Theme::SUN).At(0, -190).Bind(FIELD(effect.num)));
    // Up brings the badge from 700 below with rays; down drops it from 700 above and keeps the
    // rays at scale 0. Both hold full alpha from 0.2 to 2.1 seconds and are clear at 2.4, when the
    // call hides the object.
    const auto arrival = [&](float fromY, Ease ease, float raysScale) {
        return AnimationClip()
            .Alpha({}, {{0, 0}, {0.2F, 1}, {SECONDS - 0.3F, 1}, {SECONDS, 0}})
            .Y(badge, {{0, fromY}, {0.7F, 0, ease}})
            .Scale(rays, {{0.4F, 0}, {0.8F, raysScale}})
            .Call(SECONDS, {&effect, &ChannelLevelUpEffect::OnAnimationComplete});
    };
    return Solid(Theme::SCRIM)
        .Add(rays, badge)
        .Hidden()
        .With<Animator>(
            AnimatorStates{{.name = "Up", .clip = arrival(-700, Ease::OutBack, 1), .trigger = "channel_up"},
                           {.name = "Down", .clip = arrival(700, Ease::OutBounce, 0), .trigger = "channel_down"}})
        .Bind(effect.animator);
}

}  // namespace glintrove
