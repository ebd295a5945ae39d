/*
 * Redraws the ring every frame from the timer's turn time, but the number only when its whole
 * second changes. `timer` must be set before the first `LateUpdate`, which reads it unchecked.
 */
#include "match/hud/timer_dial.h"

#include "match/play/game_timer.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float WARNING_SECONDS = 7;
constexpr int BEATING_SECONDS = 5;

}  // namespace

Node TimerDial::View(TimerDial& dial) {
    return Picture("match/timer_back")
        .Add(Picture("match/timer_ring").Set(&Image::fill, Image::Fill::Clockwise).Bind(FIELD(dial.timeBar)),
             Text({}, 72, WHITE).Size(112, 90).Bind(FIELD(dial.timerText)));
}

void TimerDial::LateUpdate() {
    const auto length = static_cast<float>(timer->GetTimePerPhoto());
    const float left = length - static_cast<float>(timer->GetTurnTime());
    timeBar->fillAmount = left / length;
    // Full `SUN` down to 7 s, halfway at 5.25 s, and full `ROSE` from 3.5 s on.
    timeBar->color = Lerp(Theme::ROSE, Theme::SUN, Clamp01(2 * left / WARNING_SECONDS - 1));

    // Rounded up, so 4.2 s left reads 5 and 0 appears only when the time is used up.
    const auto seconds = static_cast<int>(std::ceil(left));
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    timerText->text = std::to_string(seconds) + unit;
    if (seconds <= BEATING_SECONDS) {
        Tween::KillAllOf(&GetObject(), true);
        GetObject().PunchScale(Vec3(0.14F), 0.35F, {.vibrato = 4});
    }
}

}  // namespace glintrove
