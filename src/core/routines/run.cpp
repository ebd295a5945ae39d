/*
 * Each factory makes a fresh `Run`, passes a copy to a coroutine of steps and launches that on the
 * `RoutineRunner`. All copies share one state: `Abort` sets a flag in it that the steps read
 * before they call the action, and `StepsThenDone` reports the end through it. Overlay drawing and
 * windows are built on the same steps as event subscriptions.
 */
#include "core/routines/run.h"

#include "engine/render/overlay.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

struct WindowIds {
    int next = 1340;
};

Routine SecondsOrFrames(float delay, int leastFrames) {
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        // A delay of -3 waits 3 frames. A delay of 0 waits `leastFrames`: none before the first
        // call of `EverySteps`, but one between calls, without which its loop would spin without
        // ever giving up control.
        for (int left = std::max(leastFrames, RoundToInt(-delay)); left > 0; --left) co_await NextFrame();
    }
}

}  // namespace

Run Run::EachFrame(Callback<> action) {
    return Every(0, 0, std::move(action));
}

Run Run::Every(float initialDelay, float delay, Callback<> action) {
    const Run run;
    return run.Launch(EverySteps(run, initialDelay, delay, std::move(action)));
}

Run Run::AfterFrame(Callback<> action) {
    const Run run;
    return run.Launch(AfterSteps(run, EndOfFrame(), std::move(action)));
}

Run Run::After(float delay, Callback<> action) {
    const Run run;
    return run.Launch(AfterSteps(run, Seconds(delay), std::move(action)));
}

Run Run::AfterRealTime(float delay, Callback<> action) {
    const Run run;
    return run.Launch(AfterSteps(run, RealSeconds(delay), std::move(action)));
}

Run Run::DoWhen(std::function<bool()> condition, Callback<> action, float timeout) {
    const Run run;
    return run.Launch(DoWhenSteps(run, std::move(condition), std::move(action), timeout));
}

Run Run::Lerp(float duration, Callback<float> action) {
    const Run run;
    return run.Launch(LerpSteps(run, duration, std::move(action)));
}

Run Run::OnDelegate(Event<>& event, Callback<> action) {
    const Run run;
    return run.Launch(OnDelegateSteps(run, event, std::move(action), 0));
}

Run Run::OnGUI(float duration, Callback<> action) {
    const Run run;
    return run.Launch(OnDelegateSteps(run, Shared<Overlay>().onGui, std::move(action), duration));
}

std::shared_ptr<Run::CTempWindow> Run::CreateGUIWindow(const Rect& place, std::string title,
                                                       Callback<CTempWindow&> action) {
    auto window = std::make_shared<CTempWindow>(CTempWindow{{}, place, std::move(title), Shared<WindowIds>().next++});
    // The lambda shares ownership of the window, which therefore lives as long as the drawing
    // does, even if the caller drops the pointer. The returned place is stored so that a move
    // carries over to the next pass.
    const auto draw = [window, action] {
        window->pos = Overlay::Window(window->winID, window->title, window->pos, [&] { action(*window); });
    };
    // The owner of `action` is handed on, so that the drawing lapses together with it. The
    // duration of 0 leaves the window open until it is closed.
    window->inst = OnGUI(0, {action.Owner(), draw});
    return window;
}

Run Run::Start(Routine routine) {
    return Run().Launch(std::move(routine));
}

Run Run::ExecuteWhenDone(Callback<> action) const {
    // The captured copy keeps the shared state alive after the caller's handle is gone. The result
    // is a separate run, so aborting it leaves this one alone.
    return DoWhen([run = *this] { return run.IsDone(); }, std::move(action));
}

Run Run::Launch(Routine steps) const {
    if (auto* runner = RoutineRunner::GetInstance()) runner->StartRoutine(StepsThenDone(*this, std::move(steps)));
    return *this;
}

Routine Run::StepsThenDone(Run run, Routine steps) {
    co_await steps;
    // Reached however the steps ended, so a run that was aborted or timed out also counts as done.
    run.state->isDone = true;
}

Routine Run::AfterSteps(Run run, Wait wait, Callback<> action) {
    co_await wait;
    if (!run.IsAborted()) action();
}

Routine Run::EverySteps(Run run, float initialDelay, float delay, Callback<> action) {
    co_await SecondsOrFrames(initialDelay, 0);
    while (!run.IsAborted() && action) {
        action();
        co_await SecondsOrFrames(delay, 1);
    }
}

Routine Run::DoWhenSteps(Run run, std::function<bool()> condition, Callback<> action, float timeout) {
    const double start = Time::Now();
    // `action` is tested before `condition`, because the condition may use the owner that the
    // action depends on.
    while (!run.IsAborted() && action && !condition()) {
        co_await NextFrame();
        // The time is checked before the condition is tested again, so a condition that comes true
        // in the frame of the timeout is too late.
        if (timeout > 0 && Time::Now() - start > timeout) run.Abort();
    }
    if (!run.IsAborted()) action();
}

Routine Run::LerpSteps(Run run, float duration, Callback<float> action) {
    for (float progress = 0; progress < 1;) {
        // With a duration of 1 and frames of 0.25 seconds the action gets 0.25, 0.5, 0.75 and 1. A
        // duration of 0 gives a single call with 1 and avoids the division.
        progress = duration > 0 ? Clamp01(progress + Time::Delta() / duration) : 1;
        if (!run.IsAborted()) action(progress);
        co_await NextFrame();
    }
}

Routine Run::OnDelegateSteps(Run run, Event<>& event, Callback<> action, float duration) {
    const double end = Time::Now() + duration;
    // This local serves as the owner of the event's entry, so the subscription lasts only as long
    // as the coroutine, which the loop below keeps waiting.
    const State subscription;
    event.Add({&subscription, action});
    while (!run.IsAborted() && action && (duration <= 0 || Time::Now() < end)) co_await NextFrame();
}

}  // namespace glintrove
