#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math.h"
#include "engine/scene/callback.h"

namespace glintrove {

struct TweenState;

/// How a cycle follows the one before: from the start again, backwards, or onwards from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A kick that swings back and forth and dies away.
struct Punch {
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings back through its start, from 0 to 1.
    float elasticity = 1;

    std::vector<Vec3> Offsets(Vec3 punch, float seconds) const;
};

/// Jolts in changing directions.
struct Shake {
    int vibrato = 10;
    /// By how many degrees a jolt may miss the direction opposite the last.
    float randomness = 90;
    bool fadeOut = true;

    std::vector<Vec3> Offsets(Vec3 strength, float seconds) const;
};

/// A value that changes over time, and the handle to it: `logo->FadeTo(1, 0.5F).Delay(2).OnComplete({...})`.
/// It reads its start value when its delay is over, goes on while its owner is inactive, and lapses with the owner.
/// Objects, graphics and canvas groups have short-hands for their common tweens.
class Tween {
public:
    struct Options {
        bool isRelative = false;
        bool isSnapping = false;
    };
    /// Called when the delay is over; returns what applies the eased progress.
    using Begin = std::function<std::function<void(float)>(const Options&)>;

    static constexpr int FOREVER = -1;

    Tween() = default;
    Tween(const Tracked* owner, float seconds, Begin begin);

    /// Tweens a float, `Vec2`, `Vec3` or `Color` through a getter and a setter.
    template <class Value>
    static Tween Property(const Tracked* owner, std::function<Value()> get, std::function<void(Value)> set, Value to,
                          float seconds);

    /// Tweens a field of `owner`.
    template <class Value>
    static Tween Field(const Tracked* owner, Value& field, std::type_identity_t<Value> to, float seconds) {
        return Property<Value>(
            owner, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
    }

    /// Hands `apply` a number that runs from `from` to `to`.
    static Tween Number(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);

    /// Leads a `Vec2` or `Vec3` field through offsets from where it is, and back.
    template <class Value>
    static Tween Wobble(const Tracked* owner, Value& field, std::vector<Vec3> offsets, float seconds);

    /// `Ease::OutQuad` unless set.
    Tween Eased(Ease ease) const;
    Tween Eased(std::function<float(float)> curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween Relative(bool isRelative = true) const;
    /// Only whole numbers are written.
    Tween Snapping(bool isSnapping = true) const;
    Tween IgnoreTimeScale(bool ignores = true) const;
    /// Without auto-kill it stays after its end, ready for `Restart`.
    Tween AutoKill(bool kills) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    /// Whether it has neither been killed nor lapsed.
    bool IsActive() const;
    /// Whether it is active and short of its end; a routine that awaits it waits this out.
    bool IsRunning() const;

    void Pause() const;
    void Play() const;
    /// From the start value that it first read, and with its delay.
    void Restart() const;
    /// With `complete`, it jumps to its end and reports its completion first.
    void Kill(bool complete = false) const;

    static void KillAllOf(const Tracked* owner, bool complete = false);
    static bool IsTweening(const Tracked* owner);
    /// What tweens made from now on start with.
    static void SetDefaultIgnoreTimeScale(bool ignores);

private:
    friend class Engine;

    static void AdvanceAll();

    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace glintrove
