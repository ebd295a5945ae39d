#pragma once

#include "engine/animation/animation_clip.h"

namespace glintrove {

/// A track that a `Timeline` plays beside its clip.
class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;

    virtual float Length() const = 0;
    /// The sequence starts from 0.
    virtual void Begin() = 0;
    /// Once per frame, with the play position.
    virtual void ProcessFrame(float time) = 0;
};

/// Plays one authored sequence from its beginning to its end, by default each time it is enabled.
class Timeline final : public Component {
public:
    explicit Timeline(AnimationClip clip = {}) : clip(std::move(clip)) {}

    AnimationClip clip;
    std::vector<std::unique_ptr<TimelineTrack>> tracks;
    bool playsOnEnable = true;

    void Play();
    /// Leaves everything where it is.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    float Length() const;

    float time = 0;
    bool isPlaying = false;
};

}  // namespace glintrove
