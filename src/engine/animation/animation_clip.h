#pragma once

#include <limits>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace glintrove {

/// The object that a channel of a clip moves: a node or a bound field of the view, or the name of a descendant of the
/// object that plays the clip. `{}` is that object itself.
class ClipTarget {
public:
    ClipTarget() = default;
    ClipTarget(const char* descendantName) : name(descendantName) {}
    ClipTarget(const Ref<Object>& object) : object(object), isResolved(true) {}
    template <class T>
    ClipTarget(const Ref<T>& component) : object(&component->GetObject()), isResolved(true) {}
    template <class T>
    ClipTarget(const NodeOf<T>& node) : object(&node.GetObject()), isResolved(true) {}

    /// Null once the target is gone.
    Object* Resolve(Object& player);

private:
    std::string name;
    Ref<Object> object;
    bool isResolved = false;
};

/// Keyed changes to objects, and calls at given moments. Played by an `Animator` or a `Timeline`:
///
///     AnimationClip().Scale(panel, {{0, 0.6F}, {0.3F, 1, Ease::OutBack}}).Call(0.3F, {&layer, &Layer::OnShown})
class AnimationClip {
public:
    /// The anchored position.
    AnimationClip& X(ClipTarget target, Curve curve);
    AnimationClip& Y(ClipTarget target, Curve curve);
    AnimationClip& Scale(ClipTarget target, Curve curve);
    AnimationClip& ScaleX(ClipTarget target, Curve curve);
    AnimationClip& ScaleY(ClipTarget target, Curve curve);
    AnimationClip& Rotation(ClipTarget target, Curve curve);
    /// Of the target and all below it, through its `CanvasGroup`, which is added when it has none.
    AnimationClip& Alpha(ClipTarget target, Curve curve);
    /// Keeps the target active from one moment until another, and inactive otherwise.
    AnimationClip& Shown(ClipTarget target, float from, float until = std::numeric_limits<float>::infinity());
    /// For any other property.
    AnimationClip& Drive(ClipTarget target, Curve curve, std::function<void(Object&, float)> apply);

    AnimationClip& Call(float time, Callback<> callback);
    /// A clip lasts until its last key or call, unless this makes it longer.
    AnimationClip& Lasts(float seconds);
    AnimationClip& Loop();

    float Length() const { return length; }
    bool IsLooping() const { return isLooping; }

    /// Puts the targets where they are at `time`, which a looping clip wraps.
    void Apply(Object& player, float time);

    /// The calls from `from` up to but excluding `to`, in order of time.
    std::vector<Callback<>> CallsBetween(float from, float to) const;

private:
    struct Channel {
        ClipTarget target;
        Curve curve;
        std::function<void(Object&, float)> apply;
    };
    struct TimedCall {
        float time;
        Callback<> callback;
    };

    std::vector<Channel> channels;
    std::vector<TimedCall> calls;
    float length = 0;
    bool isLooping = false;
};

}  // namespace glintrove
