/*
 * Coroutine bodies for delayed, repeated and conditional calls, each started on a component by a
 * thin public function. The bodies take their callbacks by value and the starters move them in, so
 * a suspended routine owns what it will call. The routines in `RoutineHelper` go back to the
 * caller instead, to be awaited by another routine.
 */
#include "core/routines/component_routines.h"

#include "engine/scene/time.h"

namespace glintrove {
namespace {

Routine CallAfter(Wait wait, Action callback) {
    co_await wait;
    if (callback) callback();
}

Routine CallEachFrame(Action callback) {
    while (true) {
        callback();
        co_await NextFrame();
    }
}

Routine CallEvery(double initialDelay, double seconds, Action callback) {
    co_await Seconds(initialDelay);
    // With an `initialDelay` of 1 and `seconds` of 5, the calls come after waits of 1, 5, 5 and so
    // on.
    while (true) {
        callback();
        co_await Seconds(seconds);
    }
}

Routine CallWhen(std::function<bool()> predicate, Action callback, double timeOut, Action timeoutCallback) {
    const double start = Time::Now();
    // A `timeOut` of zero or less never counts as overdue, so the default of -1 waits without
    // limit.
    const auto isOverdue = [&] { return timeOut > 0 && Time::Now() - start > timeOut; };
    while (!predicate() && !isOverdue()) co_await NextFrame();

    // Time decides here, not the predicate: if that first holds in a frame already past `timeOut`,
    // `timeoutCallback` still runs.
    const Action& outcome = isOverdue() ? timeoutCallback : callback;
    if (outcome) outcome();
}

}  // namespace

RoutineHandle RunAfter(Component* component, double seconds, Action callback) {
    return component->StartRoutine(CallAfter(Seconds(seconds), std::move(callback)));
}

RoutineHandle RunAfterRealTime(Component* component, double seconds, Action callback) {
    return component->StartRoutine(CallAfter(RealSeconds(seconds), std::move(callback)));
}

RoutineHandle RunAfterFrame(Component* component, Action callback) {
    return component->StartRoutine(CallAfter(EndOfFrame(), std::move(callback)));
}

RoutineHandle RunEachFrame(Component* component, Action callback) {
    return component->StartRoutine(CallEachFrame(std::move(callback)));
}

RoutineHandle RunEvery(Component* component, double initialDelay, double seconds, Action callback) {
    return component->StartRoutine(CallEvery(initialDelay, seconds, std::move(callback)));
}

RoutineHandle DoWhen(Component* component, std::function<bool()> predicate, Action callback, double timeOut,
                     Action timeoutCallback) {
    return component->StartRoutine(
        CallWhen(std::move(predicate), std::move(callback), timeOut, std::move(timeoutCallback)));
}

void StopRoutineIfExist(RoutineHandle& routine) {
    // The handle is emptied before `Stop` runs, so code that reads it during the stop already
    // finds it empty.
    std::exchange(routine, {}).Stop();
}

namespace RoutineHelper {

Routine WaitForAnimation(std::function<bool()> isPlaying) {
    co_await Until([&] { return !isPlaying(); });
}

Routine WaitForFlagUp(std::function<bool()> flag, float updateInterval, float maxWaitSec) {
    // The budget counts intervals, not measured time. With 0.5 and 10 the flag is tested 19 times,
    // since the 20th wait brings the budget to 0 and ends the loop first.
    do {
        co_await Seconds(updateInterval);
        maxWaitSec -= updateInterval;
    } while (maxWaitSec > 0 && !flag());
}

Routine WaitForEnumeratorList(std::vector<Routine> list) {
    for (const Routine& routine : list) co_await routine;
}

Routine GroupRoutineFunc(Ref<Component> behaviour, Routine body, std::vector<Routine> companions) {
    // The companions start first, to be under way while `body` runs; nothing here stops them when
    // it ends.
    for (Routine& companion : companions) behaviour->StartRoutine(std::move(companion));
    co_await body;
}

}  // namespace RoutineHelper
}  // namespace glintrove
