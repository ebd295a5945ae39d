/*
 * Builds a clip from channels, each pairing a target and a curve with a function that writes the
 * value, and from timed calls. The named builders go through Drive, which stretches the clip to
 * its longest curve. Playing has two halves that the caller runs separately: Apply writes the
 * values for a moment, and CallsBetween returns the calls due in a span without running them.
 */
#include "engine/animation/animation_clip.h"

#include "engine/widgets/canvas_group.h"
#include "platform/log.h"

namespace glintrove {

Object* ClipTarget::Resolve(Object& player) {
    // The search runs once, whatever it finds, so a missing name is logged once and not in each
    // frame. The result stays in the clip: after its first Apply, a named target no longer follows
    // a change of player.
    if (!std::exchange(isResolved, true)) {
        object = name.empty() ? &player : player.Find(name);
        if (!object) Log::Error("{} has no \"{}\" to animate", player.Path(), name);
    }
    return object;
}

AnimationClip& AnimationClip::X(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve), [](Object& object, float x) { object.anchoredPosition.x = x; });
}

AnimationClip& AnimationClip::Y(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve), [](Object& object, float y) { object.anchoredPosition.y = y; });
}

AnimationClip& AnimationClip::Scale(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve), [](Object& object, float scale) {
        object.localScale = {scale, scale, 1};
    });
}

AnimationClip& AnimationClip::ScaleX(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve), [](Object& object, float scale) { object.localScale.x = scale; });
}

AnimationClip& AnimationClip::ScaleY(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve), [](Object& object, float scale) { object.localScale.y = scale; });
}

AnimationClip& AnimationClip::Rotation(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve),
                 [](Object& object, float degrees) { object.localEulerAngles.z = degrees; });
}

AnimationClip& AnimationClip::Alpha(ClipTarget target, Curve curve) {
    return Drive(std::move(target), std::move(curve), [](Object& object, float alpha) {
        CanvasGroup* group = object.Get<CanvasGroup>();
        (group ? *group : object.Add<CanvasGroup>()).alpha = alpha;
    });
}

AnimationClip& AnimationClip::Shown(ClipTarget target, float from, float until) {
    std::vector<Keyframe> keys = {{0, 0}, {.time = from, .value = 1, .isJump = true}};
    // Without an end there is no closing key, as its time would make the clip's length infinite.
    if (std::isfinite(until)) keys.push_back({.time = until, .value = 0, .isJump = true});
    return Drive(std::move(target), Curve(std::move(keys)), [](Object& object, float shown) {
        if (object.IsActiveSelf() != (shown > 0)) object.SetActive(shown > 0);
    });
}

AnimationClip& AnimationClip::Drive(ClipTarget target, Curve curve, std::function<void(Object&, float)> apply) {
    // The length is read before the next line moves the curve away.
    Lasts(curve.Length());
    channels.push_back({std::move(target), std::move(curve), std::move(apply)});
    return *this;
}

AnimationClip& AnimationClip::Call(float time, Callback<> callback) {
    // Keeps the list sorted by time; a call at a time already taken goes after the earlier ones,
    // so they run in the order added.
    calls.insert(std::ranges::upper_bound(calls, time, {}, &TimedCall::time), {time, std::move(callback)});
    return Lasts(time);
}

AnimationClip& AnimationClip::Lasts(float seconds) {
    length = std::max(length, seconds);
    return *this;
}

AnimationClip& AnimationClip::Loop() {
    isLooping = true;
    return *this;
}

void AnimationClip::Apply(Object& player, float time) {
    // With a length of 2, time 5 becomes 1. A length of 0 is left out, as fmod by zero gives NaN.
    if (isLooping && length > 0) time = std::fmod(time, length);
    for (Channel& channel : channels) {
        if (Object* target = channel.target.Resolve(player)) channel.apply(*target, channel.curve.At(time));
    }
}

std::vector<Callback<>> AnimationClip::CallsBetween(float from, float to) const {
    const bool repeats = isLooping && length > 0;
    // Starts one cycle early for calls on the clip's very end: with length 1 and a call at 1, the
    // span from 2.0 to 2.1 holds the call of cycle 1, at 1 + 1, which a start at cycle 2 would
    // miss.
    const int firstCycle = repeats ? std::max(0, static_cast<int>(from / length) - 1) : 0;
    const int lastCycle = repeats ? static_cast<int>(to / length) : 0;
    std::vector<Callback<>> due;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const TimedCall& call : calls) {
            const float time = call.time + static_cast<float>(cycle) * length;
            // Half-open, so spans that meet neither repeat nor lose a call on their border.
            if (from <= time && time < to) due.push_back(call.callback);
        }
    }
    return due;
}

}  // namespace glintrove
