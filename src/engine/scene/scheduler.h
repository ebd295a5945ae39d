#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace glintrove {

class Component;

/// A started routine with the routines that it is inside of.
struct RoutineTask {
    Ref<Component> owner;
    /// The task lapses when its owner's count has moved on.
    int ownerEpoch = 0;
    Routine root;
    /// The innermost routine, which the next step resumes.
    Routine::Frame current;
    Wait wait;
    double dueTime = 0;
    int64_t waitFrame = 0;
    bool isOver = false;

    bool IsRunning() const;
};

/// Steps the routines of all components, in the order they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    void StepAfterUpdates();
    void StepAtEndOfFrame();

    /// Deletes the routines that have ended. Never called from inside one.
    void Sweep();

private:
    static bool IsDue(RoutineTask& task);
    static void Step(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace glintrove
