/*
 * Moves a clip and its tracks along one shared clock, once per frame after `Play` has reset it.
 */
#include "engine/animation/timeline.h"

#include "engine/scene/time.h"

namespace glintrove {

void Timeline::Play() {
    time = 0;
    isPlaying = true;
    for (const auto& track : tracks) track->Begin();
}

void Timeline::OnEnable() {
    if (playsOnEnable) Play();
}

void Timeline::LateUpdate() {
    if (!isPlaying) return;
    const float before = std::exchange(time, time + Time::Delta());
    // Decided before the frame is applied, so the frame that passes the end still reaches the
    // clip, its calls and the tracks.
    isPlaying = clip.IsLooping() || time <= Length();
    clip.Apply(GetObject(), time);
    for (const Callback<>& call : clip.CallsBetween(before, time)) call();
    for (const auto& track : tracks) Guard(this, [&] { track->ProcessFrame(time); });
}

float Timeline::Length() const {
    float length = clip.Length();
    for (const auto& track : tracks) length = std::max(length, track->Length());
    return length;
}

}  // namespace glintrove
