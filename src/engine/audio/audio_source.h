#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace glintrove {

/// Plays one clip at a time. It keeps its own clock, and so behaves the same with no sound card.
class AudioSource final : public Component {
public:
    /// Read by `Play`.
    AudioClipPtr clip;
    bool loop = false;
    float pitch = 1;
    bool isMusic = false;

    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    /// From the beginning.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool IsPlaying() const { return secondsLeft > 0 && !isPaused; }

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isApplicationPaused) override;

private:
    void SetPaused(bool paused);

    std::unique_ptr<Voice> voice;
    float volume = 1;
    float secondsLeft = 0;
    bool isPaused = false;
};

}  // namespace glintrove
