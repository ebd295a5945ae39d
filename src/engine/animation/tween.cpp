/*
 * Keeps the running tweens in one shared list and advances them once per frame. The list owns the
 * states, while a `Tween` is a weak handle whose setters do nothing once its state is gone.
 * `Advance` turns elapsed time into a cycle and a share of it, `Show` eases that and applies it,
 * and `Complete` shows the end and reports it. Killing only sets a flag; `AdvanceAll` removes dead
 * states after its loop.
 */
#include "engine/animation/tween.h"

#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace glintrove {

struct TweenState {
    Ref<const Tracked> owner;
    Tween::Begin begin;
    std::function<void(float)> apply;
    Tween::Options options;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;
    Callback<> onUpdate, onComplete;
    float duration = 0, delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoresTimeScale = false, autoKills = true;
    bool isPaused = false, isComplete = false, isKilled = false;

    bool IsActive() const { return !isKilled && owner; }

    void Advance(float seconds) {
        // Summed frame times carry rounding errors; the tolerance keeps a tween from needing one
        // more frame for them.
        constexpr double TOLERANCE = 1e-5;
        elapsed += seconds;
        const double time = elapsed - delay;
        if (time < 0) return;
        if (duration <= 0 || (loops != Tween::FOREVER && time + TOLERANCE >= double{duration} * loops))
            return Complete();
        const double cycles = time / duration;
        // With a duration of 2 and a delay of 1, an elapsed 6 gives 5 / 2 = 2.5: cycle 2, halfway
        // through.
        Show(static_cast<int>(cycles), static_cast<float>(cycles - std::floor(cycles)));
    }

    void Complete() {
        isComplete = true;
        // Shows the exact end of the last cycle, however far the frame overshot. A yoyo of two
        // loops ends in cycle 1, where 1 turns into 0, back at its start.
        Show(std::max(loops, 1) - 1, 1);
        // Showing runs outside code, which may throw or kill the tween; its completion is then not
        // reported.
        if (!IsActive()) return;
        // Set before the callback, which therefore finds an auto-killing tween inactive already.
        isKilled = autoKills;
        onComplete();
    }

    void Show(int cycle, float t) {
        if (loopType == LoopType::Yoyo && cycle % 2 == 1) t = 1 - t;
        // An incremental loop adds the finished cycles: halfway through cycle 2, a linear one
        // stands at 2.5.
        const float progress = (curve ? curve(t) : Evaluate(ease, t)) + (loopType == LoopType::Incremental ? cycle : 0);
        try {
            // Begins on the first show and keeps the result, so a restart reuses the first start
            // value.
            if (!apply) apply = begin(options);
            apply(progress);
        } catch (...) {
            LogCurrentException(owner);
            isKilled = true;
        }
        if (onUpdate) onUpdate();
    }
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
    bool ignoreTimeScale = false;
};

void KillState(TweenState& state, bool complete) {
    if (!state.IsActive()) return;
    // Makes `Complete` mark the state as killed before it calls back, so that a `Kill` from inside
    // the callback does nothing.
    state.autoKills = true;
    // An endless tween has no end to jump to and is just killed.
    if (complete && !state.isComplete && state.loops != Tween::FOREVER) state.Complete();
    state.isKilled = true;
}

}  // namespace

Tween::Tween(const Tracked* owner, float seconds, Begin begin) {
    Tweens& tweens = Shared<Tweens>();
    state = tweens.all.emplace_back(std::make_shared<TweenState>(TweenState{
        .owner = owner, .begin = std::move(begin), .duration = seconds, .ignoresTimeScale = tweens.ignoreTimeScale}));
}

template <class Change>
Tween Tween::Changed(Change change) const {
    if (const auto locked = state.lock()) change(*locked);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return Changed([&](TweenState& s) { s.ease = ease; });
}

Tween Tween::Eased(std::function<float(float)> curve) const {
    return Changed([&](TweenState& s) { s.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return Changed([&](TweenState& s) { s.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Changed([&](TweenState& s) {
        // Any negative count means endless, and 0 becomes a single cycle.
        s.loops = count < 0 ? FOREVER : std::max(count, 1);
        s.loopType = type;
    });
}

Tween Tween::Relative(bool isRelative) const {
    return Changed([&](TweenState& s) { s.options.isRelative = isRelative; });
}

Tween Tween::Snapping(bool isSnapping) const {
    return Changed([&](TweenState& s) { s.options.isSnapping = isSnapping; });
}

Tween Tween::IgnoreTimeScale(bool ignores) const {
    return Changed([&](TweenState& s) { s.ignoresTimeScale = ignores; });
}

Tween Tween::AutoKill(bool kills) const {
    return Changed([&](TweenState& s) { s.autoKills = kills; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return Changed([&](TweenState& s) { s.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Changed([&](TweenState& s) { s.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto locked = state.lock();
    return locked && locked->IsActive();
}

bool Tween::IsRunning() const {
    return IsActive() && !state.lock()->isComplete;
}

void Tween::Pause() const {
    Changed([](TweenState& s) { s.isPaused = true; });
}

void Tween::Play() const {
    Changed([](TweenState& s) { s.isPaused = false; });
}

void Tween::Restart() const {
    Changed([](TweenState& s) {
        s.elapsed = 0;
        s.isPaused = s.isComplete = false;
        // A tween still in its first delay has no `apply` yet and shows nothing here.
        if (s.apply && s.IsActive()) s.Show(0, 0);
    });
}

void Tween::Kill(bool complete) const {
    Changed([&](TweenState& s) { KillState(s, complete); });
}

void Tween::KillAllOf(const Tracked* owner, bool complete) {
    const auto& all = Shared<Tweens>().all;
    // Callbacks may add tweens and make the vector reallocate, so this goes by index and up to the
    // count at the start.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->owner == owner) KillState(*all[i], complete);
    }
}

bool Tween::IsTweening(const Tracked* owner) {
    return std::ranges::any_of(Shared<Tweens>().all,
                               [owner](const auto& s) { return s->owner == owner && s->IsActive() && !s->isComplete; });
}

void Tween::SetDefaultIgnoreTimeScale(bool ignores) {
    Shared<Tweens>().ignoreTimeScale = ignores;
}

void Tween::AdvanceAll() {
    auto& all = Shared<Tweens>().all;
    const float delta = Time::Delta();
    // Tweens added by callbacks lie beyond `count` and first advance in the next frame. The
    // reference below survives a growing vector, since the states live on the heap.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& s = *all[i];
        if (s.IsActive() && !s.isPaused && !s.isComplete) s.Advance(s.ignoresTimeScale ? Time::RealDelta() : delta);
    }
    std::erase_if(all, [](const auto& s) { return !s->IsActive(); });
}

}  // namespace glintrove
