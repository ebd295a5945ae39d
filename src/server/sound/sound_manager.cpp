/*
 * Plays one looping music track and many short effects. The static functions forward to the single
 * instance. An effect's source moves from poolList to audioSfxList in TakeSource and back in
 * StopAndDestroySFX, so it is in one of the two lists at a time. Clips come from internalClips or,
 * by name, from the bundle that LoadClips fetches. Awake must run before anything plays, as it
 * creates the music source.
 */
#include "server/sound/sound_manager.h"

#include "engine/assets/asset_bundle_manager.h"
#include "engine/assets/preferences.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/widgets/selectable.h"
#include "platform/log.h"

namespace glintrove {
namespace {

constexpr int POOL_SIZE = 32;
constexpr const char* BUNDLE = "audios";

bool HasClip(const AudioSource& source, const std::string& name) {
    return source.clip && source.clip->name == name;
}

}  // namespace

AudioSource* SoundManager::Play(const std::string& name, bool loop) {
    return GetInstance()->PlaySFX(name, loop, 1, 1);
}

AudioSource* SoundManager::Play(const AudioClipPtr& clip, bool loop) {
    return GetInstance()->PlaySFX(clip, loop, 1, 1);
}

AudioSource* SoundManager::PlayWithVaryPitch(const std::string& name, float min, float max) {
    return GetInstance()->PlaySFX(GetClip(name), false, min, max);
}

void SoundManager::PlayBGM(const std::string& name) {
    if (const AudioClipPtr clip = GetClip(name)) {
        PlayBGM(clip);
    } else {
        // The clip may just not be loaded yet, so the routine loads the bundle first and then
        // plays by clip. That overload ignores null, so a name that stays unknown does not lead
        // back here.
        GetInstance()->StartRoutine(GetInstance()->PlayBGMWhenLoaded(name));
    }
}

void SoundManager::PlayBGM(const AudioClipPtr& clip) {
    if (!clip) return;
    SoundManager& manager = *GetInstance();
    // A fade may have left the level elsewhere, so each track starts at the full music volume.
    manager.SetBGMVolume(1);
    manager.audioBGM->clip = clip;
    manager.audioBGM->Play();
}

AudioClipPtr SoundManager::GetClip(const std::string& name) {
    const auto& clips = GetInstance()->preloadedClips;
    const auto clip = clips.find(name);
    return clip == clips.end() ? nullptr : clip->second;
}

// The source comes without a timer, so it stays out of the pool until the caller hands it to
// StopAndDestroy.
AudioSource* SoundManager::GetSource() {
    return GetInstance()->TakeSource().source;
}

void SoundManager::StopAndDestroy(AudioSource* source) {
    GetInstance()->StopAndDestroySFX(source);
}

Routine SoundManager::PreloadFromBundle() {
    const RoutineHandle loading = GetInstance()->StartRoutine(GetInstance()->LoadClips());
    co_await loading;
}

void SoundManager::Awake() {
    Singleton::Awake();
    audioBGM = &GetObject().Add<AudioSource>();
    audioBGM->isMusic = true;
    audioBGM->loop = true;
    const Preferences& preferences = Shared<Preferences>();
    // Needs audioBGM, which SetVolume reaches through SetBGMVolume. A volume that was never saved
    // counts as 1.
    SetVolume(preferences.GetFloat(BGM_VOL, 1), preferences.GetFloat(SFX_VOL, 1));
    SpawnPool();
}

void SoundManager::Update() {
    const Input& input = Shared<Input>();
    // Only the frame in which a touch begins counts, so holding a button down does not repeat its
    // sound.
    const Object* pressed = input.Touch() == TouchPhase::Began ? Shared<EventSystem>().Pressed() : nullptr;
    const Selectable* control = pressed ? pressed->Get<Selectable>() : nullptr;
    if (!control || !control->IsInteractable()) return;
    if (pressed->tag == "ConfirmButton") Play("Confirm");
    if (pressed->tag == "CancelButton") Play("WUMBLES UISFX002");
}

void SoundManager::SetVolume(float music, float effects) {
    bgmVolume = music;
    sfxVolume = effects;
    SetBGMVolume(1);
    // Sources waiting in the pool are left out, because PlaySFX sets the volume each time it takes
    // one.
    for (const Effect& effect : audioSfxList) effect.source->SetVolume(sfxVolume);
}

AudioSource* SoundManager::PlaySFX(const std::string& name, bool loop, float min, float max) {
    // Internal clips win over bundle clips of the same name, and they can play before the bundle
    // is loaded.
    const auto internal = std::ranges::find(internalClips, name, &AudioClip::name);
    const AudioClipPtr clip = internal != internalClips.end() ? *internal : GetClip(name);
    // While no bundle clip is loaded, a missing name proves nothing and is not logged.
    if (!clip && !preloadedClips.empty()) Log::Error("There is no sound \"{}\"", name);
    return PlaySFX(clip, loop, min, max);
}

AudioSource* SoundManager::PlaySFX(const AudioClipPtr& clip, bool loop, float min, float max) {
    if (!clip) return nullptr;
    Effect& effect = TakeSource();
    AudioSource& source = *effect.source;
    // A pooled source still has the loop flag, pitch and volume of its last use, so all of them
    // are set anew.
    source.clip = clip;
    source.loop = loop;
    // Equal bounds give the exact pitch and draw no random number: Play passes 1 and 1 and gets 1.
    source.pitch = min == max ? min : Shared<Random>().Range(min, max);
    source.SetVolume(sfxVolume);
    source.Play();
    // A looping sound gets no timer and holds its source until it is stopped by name or by source.
    if (!loop) effect.timer = StartRoutine(ReturnWhenOver(&source, clip->length));
    return &source;
}

Routine SoundManager::ReturnWhenOver(Ref<AudioSource> source, float seconds) {
    co_await Seconds(seconds);
    StopAndDestroySFX(source);
}

// New effects join the end of the list, so when a clip plays twice, this stops the one started
// first and leaves the other.
void SoundManager::StopSFX(const std::string& name) {
    const auto effect =
        std::ranges::find_if(audioSfxList, [&](const Effect& used) { return HasClip(*used.source, name); });
    if (effect != audioSfxList.end()) StopAndDestroySFX(effect->source);
}

void SoundManager::StopAndDestroySFX(AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->clip = nullptr;
    const auto effect = std::ranges::find_if(audioSfxList, [&](const Effect& used) { return used.source == source; });
    // A source that is not in use, such as one already returned, must not enter the pool again, or
    // two effects would share it.
    if (effect == audioSfxList.end()) return;
    // Without this, the timer of a sound stopped early would later cut off the next sound to use
    // the same source.
    effect->timer.Stop();
    audioSfxList.erase(effect);
    poolList.emplace_back(source);
}

SoundManager::Effect& SoundManager::TakeSource() {
    // The pool grows by POOL_SIZE when it runs dry: with 32 sources in use, the 33rd sound adds 32
    // more. Sources are taken from the front and returned to the back, so the one idle longest
    // goes first.
    if (poolList.empty()) SpawnPool();
    Effect& effect = audioSfxList.emplace_back(Effect{poolList.front(), {}});
    poolList.erase(poolList.begin());
    return effect;
}

void SoundManager::SpawnPool() {
    for (int made = 0; made < POOL_SIZE; ++made) poolList.emplace_back(&GetObject().Add<AudioSource>());
}

// Starts from the present level, so it is heard to rise only if that lies below maxVolume; from
// above, the music fades down.
void SoundManager::FadeInBGM(float maxVolume, float duration, Callback<> onDone) {
    Tween::Property<float>(
        this, [this] { return bgmLevel; }, [this](float level) { SetBGMVolume(level); }, maxVolume, duration)
        .OnComplete(std::move(onDone));
}

void SoundManager::SetBGMVolume(float volume) {
    bgmLevel = volume;
    // The level is a share of the player's music volume: a level of 0.5 with bgmVolume 0.8 gives
    // 0.4. Keeping the two apart lets a fade run without touching the player's setting.
    audioBGM->SetVolume(bgmLevel * bgmVolume);
}

bool SoundManager::CheckIfBGMIsPlaying(const std::string& name) const {
    return HasClip(*audioBGM, name) && audioBGM->IsPlaying();
}

bool SoundManager::CheckIfSFXIsPlaying(const std::string& name) const {
    return std::ranges::any_of(audioSfxList, [&](const Effect& effect) {
        return HasClip(*effect.source, name) && effect.source->IsPlaying();
    });
}

Routine SoundManager::LoadClips() {
    // Clips never lose their data, so there is nothing to fetch again.
    if (!preloadedClips.empty() || audioAssetURL.empty()) co_return;
    const AssetBundleManifest* manifest = Shared<AssetBundleManager>().Manifest();
    const AssetBundleRequest request(audioAssetURL, manifest ? manifest->GetAssetBundleHash(BUNDLE) : "");
    co_await request.Send();
    // A failed fetch leaves preloadedClips empty, so the next call tries again.
    if (!request.Bundle()) {
        Log::Warn("Cannot fetch the sounds: {}", request.Error());
        co_return;
    }
    // Two loads can overlap, as the test for loaded clips comes before the wait. emplace keeps the
    // clip already held under a name.
    for (const AudioClipPtr& clip : request.Bundle()->LoadAllAudioClips()) preloadedClips.emplace(clip->name, clip);
}

Routine SoundManager::PlayBGMWhenLoaded(std::string name) {
    co_await LoadClips();
    // Logged only when clips are there; after a failed fetch LoadClips has already warned.
    if (!CheckIfBGMExist(name) && !preloadedClips.empty()) Log::Error("There is no music \"{}\"", name);
    PlayBGM(GetClip(name));
}

}  // namespace glintrove
