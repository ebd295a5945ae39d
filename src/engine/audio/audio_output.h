#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace glintrove {

/// A clip that sounds on the sound card for as long as this lives.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

/// The sound card, reached as `Shared<AudioOutput>()`. Until the program opens it, everything plays in silence.
class AudioOutput {
public:
    /// Without a sound card it logs why and stays silent.
    void Open();

    /// Both give null while silent. Music is decoded as it plays, and only one piece plays at a time.
    std::unique_ptr<Voice> PlayEffect(const AudioClipPtr& clip, bool isLooping, float volume, float pitch);
    std::unique_ptr<Voice> PlayMusic(const AudioClipPtr& clip, bool isLooping, float volume);

    /// Shared with the voices, so that it closes after the last of them.
    struct Device;

private:
    std::shared_ptr<Device> device;
};

}  // namespace glintrove
