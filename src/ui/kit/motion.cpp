/*
 * Drives the pop-up and idle movements, both on real time, so that slowing the game's clock leaves
 * them alone.
 */
#include "ui/kit/motion.h"

#include "engine/scene/time.h"

namespace glintrove {

void PopIn::OnEnable() {
    constexpr float SECONDS = 0.25F;
    Object& object = GetObject();
    const Vec3 authored = object.localScale;
    object.localScale *= delay > 0 ? 0 : 0.75F;
    tween =
        Tween::Field(this, object.localScale, authored, SECONDS).Delay(delay).Eased(Ease::OutBack).IgnoreTimeScale();
}

void IdleMotion::Update() {
    time = std::fmod(time + Time::RealDelta(), period);
    Show(std::sin(time / period * 2 * PI));
    if (spinDegreesPerSecond == 0) return;
    float& angle = GetObject().localEulerAngles.z;
    angle = std::fmod(angle + spinDegreesPerSecond * Time::RealDelta(), 360.0F);
}

void IdleMotion::Show(float wave) {
    Object& object = GetObject();
    object.anchoredPosition += drift * (wave - shownWave);
    // Divides out the swell already shown before applying the new one: at 0.05, a wave from 0 to 1
    // multiplies by 1.05, and back to 0 by 1 / 1.05.
    object.localScale *= (1 + swell * wave) / (1 + swell * shownWave);
    object.localEulerAngles.z += rockDegrees * (wave - shownWave);
    shownWave = wave;
}

}  // namespace glintrove
