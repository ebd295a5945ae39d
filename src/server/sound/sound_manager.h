#pragma once

#include <map>

#include "core/singleton.h"
#include "engine/audio/audio_source.h"

namespace glintrove {

/// Plays the music and the effects of the bundle "audios" by name, at the volumes that the player set.
class SoundManager final : public Singleton<SoundManager> {
public:
    /// The preferences that hold the two volumes.
    static constexpr const char* BGM_VOL = "Music";
    static constexpr const char* SFX_VOL = "Sound";

    /// Null when there is no such clip, which is a defect once the bundle has been loaded.
    static AudioSource* Play(const std::string& name, bool loop = false);
    static AudioSource* Play(const AudioClipPtr& clip, bool loop = false);
    static AudioSource* PlayWithVaryPitch(const std::string& name, float min, float max);
    /// From its beginning. A name that is not loaded makes it fetch the bundle, once.
    static void PlayBGM(const std::string& name);
    static void PlayBGM(const AudioClipPtr& clip);
    static AudioClipPtr GetClip(const std::string& name);
    /// Stays in use until it is passed to `StopAndDestroy`.
    static AudioSource* GetSource();
    static void StopAndDestroy(AudioSource* source);
    /// Ends when the bundle's clips are loaded, or cannot be.
    static Routine PreloadFromBundle();

    std::string audioAssetURL;
    /// Searched for an effect before the bundle's clips.
    std::vector<AudioClipPtr> internalClips;

    void SetVolume(float music, float effects);
    float BgmVolume() const { return bgmVolume; }
    float SfxVolume() const { return sfxVolume; }

    /// At a pitch drawn from `min` to `max`.
    AudioSource* PlaySFX(const std::string& name, bool loop, float min, float max);
    AudioSource* PlaySFX(const AudioClipPtr& clip, bool loop, float min, float max);
    /// Stops the oldest effect of that name.
    void StopSFX(const std::string& name);
    void StopAndDestroySFX(AudioSource* source);

    void StopBGM() { audioBGM->Stop(); }
    void PauseBGM() { audioBGM->Pause(); }
    void UnpauseBGM() { audioBGM->UnPause(); }
    /// These three take shares of the player's music volume, so music that is switched off stays silent.
    void FadeOutBGM(float duration, Callback<> onDone = {}) { FadeInBGM(0, duration, std::move(onDone)); }
    void FadeInBGM(float maxVolume, float duration, Callback<> onDone = {});
    void SetBGMVolume(float volume);
    const AudioSource& MusicSource() const { return *audioBGM; }

    bool CheckIfBGMExist(const std::string& name) const { return preloadedClips.contains(name); }
    bool CheckIfBGMIsPlaying(const std::string& name) const;
    bool CheckIfSFXIsPlaying(const std::string& name) const;

    void Awake() override;
    void Update() override;

private:
    struct Effect {
        Ref<AudioSource> source;
        RoutineHandle timer;
    };

    Effect& TakeSource();
    void SpawnPool();
    Routine ReturnWhenOver(Ref<AudioSource> source, float seconds);
    Routine LoadClips();
    Routine PlayBGMWhenLoaded(std::string name);

    Ref<AudioSource> audioBGM;
    std::vector<Ref<AudioSource>> poolList;
    /// The effects in use, oldest first.
    std::vector<Effect> audioSfxList;
    std::map<std::string, AudioClipPtr> preloadedClips;
    float bgmVolume = 1;
    float sfxVolume = 1;
    /// The share of `bgmVolume` that fades move.
    float bgmLevel = 1;
};

}  // namespace glintrove
