#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace glintrove {

// Short-hands for the common routines. Each runs on `component` and ends silently when its object is switched off
// or destroyed, so the function may capture it: `RunAfter(this, 2, [this] { Close(); })`.

using Action = std::function<void()>;

RoutineHandle RunAfter(Component* component, double seconds, Action callback);
RoutineHandle RunAfterRealTime(Component* component, double seconds, Action callback);
/// At the end of this frame.
RoutineHandle RunAfterFrame(Component* component, Action callback);
/// At once, and then in every frame.
RoutineHandle RunEachFrame(Component* component, Action callback);
RoutineHandle RunEvery(Component* component, double initialDelay, double seconds, Action callback);

/// Tests `predicate` at once and then in every frame. With a positive `timeOut`, `timeoutCallback` runs in place of
/// `callback` when more game time than that has passed.
RoutineHandle DoWhen(Component* component, std::function<bool()> predicate, Action callback, double timeOut = -1,
                     Action timeoutCallback = {});

/// Stops the routine and empties the handle.
void StopRoutineIfExist(RoutineHandle& routine);

/// Routines for other routines to await.
namespace RoutineHelper {

/// Waits a frame, and then for as long as the animation plays.
Routine WaitForAnimation(std::function<bool()> isPlaying);
/// Tests the flag after each interval, and gives up without a word when the time is up.
Routine WaitForFlagUp(std::function<bool()> flag, float updateInterval = 0.5F, float maxWaitSec = 10);
/// One after another.
Routine WaitForEnumeratorList(std::vector<Routine> list);
/// Starts the companions on `behaviour`, and waits for `body` alone.
Routine GroupRoutineFunc(Ref<Component> behaviour, Routine body, std::vector<Routine> companions);

}  // namespace RoutineHelper
}  // namespace glintrove
