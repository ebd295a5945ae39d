/*
 * Plays clips through SDL_mixer: effects are decoded whole, cached per clip and given a channel
 * each, while music is read from the clip's own bytes as it plays. `Open` creates the `Device`,
 * and until it succeeds both play methods return null. Each voice shares the device and stops its
 * sound when destroyed, so the card closes once the output and the last voice have let go.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bitset>
#include <map>
#include <span>
#include <vector>

#include "engine/math.h"
#include "platform/log.h"

namespace glintrove {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 64;
constexpr int LOOP_FOREVER = -1;

struct StereoSample {
    int16_t left, right;
};
using Samples = std::shared_ptr<std::vector<StereoSample>>;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

// The reader points into the clip's bytes without copying them, so the clip must outlive whatever
// reads from it.
SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.ogg.data(), static_cast<int>(clip.ogg.size()));
}

Samples Decode(const AudioClip& clip) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(Reader(clip), SDL_TRUE),
                                                                     Mix_FreeChunk);
    if (!chunk) {
        Log::Warn("Cannot decode the sound \"{}\": {}", clip.name, Mix_GetError());
        return nullptr;
    }
    // The mixer has converted the sound to the format asked for in `Open`, 16-bit stereo, which is
    // why its bytes can be read as `StereoSample`s.
    const std::span samples(reinterpret_cast<const StereoSample*>(chunk->abuf), chunk->alen / sizeof(StereoSample));
    return std::make_shared<std::vector<StereoSample>>(samples.begin(), samples.end());
}

// Takes the sample at or just before each scaled position, with no interpolation. At pitch 2, 1000
// samples become 500 and index 499 reads sample 998; at 0.5 they become 2000 and each is read
// twice.
Samples Repitch(const std::vector<StereoSample>& samples, double pitch) {
    auto repitched =
        std::make_shared<std::vector<StereoSample>>(static_cast<size_t>(static_cast<double>(samples.size()) / pitch));
    for (size_t index = 0; index < repitched->size(); ++index)
        (*repitched)[index] = samples[static_cast<size_t>(static_cast<double>(index) * pitch)];
    return repitched;
}

}  // namespace

struct AudioOutput::Device {
    ~Device() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<AudioClipPtr, Samples> decoded;
    /// A voice keeps its channel after its sound has ended, so that it never touches another's.
    std::bitset<CHANNEL_COUNT> takenChannels;
};

namespace {

class EffectVoice final : public Voice {
public:
    EffectVoice(std::shared_ptr<AudioOutput::Device> output, int channel, Samples sound, bool isLooping, float volume)
        : device(std::move(output)),
          channel(channel),
          samples(std::move(sound)),
          chunk{0, reinterpret_cast<Uint8*>(samples->data()),
                static_cast<Uint32>(samples->size() * sizeof(StereoSample)), MIX_MAX_VOLUME} {
        device->takenChannels.set(channel);
        SetVolume(volume);
        Mix_PlayChannel(channel, &chunk, isLooping ? LOOP_FOREVER : 0);
    }
    ~EffectVoice() override {
        // Halting comes first: the samples the mixer reads are let go after this body, and a freed
        // channel may be given to another voice.
        Mix_HaltChannel(channel);
        device->takenChannels.reset(channel);
    }

    void SetVolume(float volume) override { Mix_Volume(channel, MixerVolume(volume)); }
    void SetPaused(bool isPaused) override { (isPaused ? Mix_Pause : Mix_Resume)(channel); }

private:
    std::shared_ptr<AudioOutput::Device> device;
    int channel;
    // The mixer reads these by pointer while the channel plays. They are declared before `chunk`,
    // whose initialiser uses them.
    Samples samples;
    Mix_Chunk chunk;
};

class MusicVoice final : public Voice {
public:
    MusicVoice(std::shared_ptr<AudioOutput::Device> output, AudioClipPtr piece, bool isLooping, float volume)
        : device(std::move(output)),
          clip(std::move(piece)),
          music(Mix_LoadMUS_RW(Reader(*clip), SDL_TRUE), Mix_FreeMusic) {
        SetVolume(volume);
        // Music counts plays, so 1 means once, where `Mix_PlayChannel` counts repeats and takes 0.
        // After a failure the voice still exists but makes no sound.
        if (!music || Mix_PlayMusic(music.get(), isLooping ? LOOP_FOREVER : 1) != 0) {
            Log::Warn("Cannot play the music \"{}\": {}", clip->name, Mix_GetError());
        }
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool isPaused) override { (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)(); }

private:
    // Declared first and so destroyed last: the music is freed, then its clip is let go, and then
    // the device may close.
    std::shared_ptr<AudioOutput::Device> device;
    AudioClipPtr clip;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

}  // namespace

void AudioOutput::Open() {
    if (device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("Playing without sound: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        Log::Warn("Playing without sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    device = std::make_shared<Device>();
}

std::unique_ptr<Voice> AudioOutput::PlayEffect(const AudioClipPtr& clip, bool isLooping, float volume, float pitch) {
    if (!device || device->takenChannels.all() || pitch <= 0) return nullptr;
    const auto [entry, isNew] = device->decoded.try_emplace(clip);
    // A failed decode stays in the map as null, so the clip is neither tried nor logged again.
    if (isNew) entry->second = Decode(*clip);
    if (!entry->second) return nullptr;

    // The check of `all()` above guarantees a free channel. With 0, 1 and 3 taken, this stops at
    // 2.
    int channel = 0;
    while (device->takenChannels.test(channel)) ++channel;
    return std::make_unique<EffectVoice>(device, channel, pitch == 1 ? entry->second : Repitch(*entry->second, pitch),
                                         isLooping, volume);
}

std::unique_ptr<Voice> AudioOutput::PlayMusic(const AudioClipPtr& clip, bool isLooping, float volume) {
    return device ? std::make_unique<MusicVoice>(device, clip, isLooping, volume) : nullptr;
}

}  // namespace glintrove
