/*
 * Runs a voice and a countdown side by side; whether a clip counts as playing depends on the
 * countdown and not on the voice, which may be null.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace glintrove {

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (voice) voice->SetVolume(volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // A 3-second clip at pitch 2 counts down from 1.5 seconds.
    secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip->length / pitch;
    AudioOutput& output = Shared<AudioOutput>();
    voice = isMusic ? output.PlayMusic(clip, loop, volume) : output.PlayEffect(clip, loop, volume, pitch);
}

void AudioSource::Stop() {
    voice.reset();
    secondsLeft = 0;
    isPaused = false;
}

void AudioSource::Update() {
    if (IsPlaying()) secondsLeft -= Time::RealDelta();
}

void AudioSource::OnApplicationPause(bool isApplicationPaused) {
    // A source that was paused on its own stays paused when the application resumes.
    if (voice) voice->SetPaused(isApplicationPaused || isPaused);
}

void AudioSource::SetPaused(bool paused) {
    isPaused = paused;
    if (voice) voice->SetPaused(paused);
}

}  // namespace glintrove
