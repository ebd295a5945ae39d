/*
 * Drives coroutines as tasks, one chain of nested frames each. `Start` runs a routine to its first
 * wait; later steps resume the innermost frame once its wait is over. A task lapses when it is
 * stopped or its owner is gone or has a new epoch, and its frames stay allocated until `Sweep`.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace glintrove {

bool RoutineTask::IsRunning() const {
    return !isOver && owner && owner->routineEpoch == ownerEpoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine || !owner.IsActive()) return {};

    const auto task = std::make_shared<RoutineTask>();
    task->owner = &owner;
    task->ownerEpoch = owner.routineEpoch;
    task->current = routine.frame;
    task->current.promise().task = task.get();
    task->root = std::move(routine);
    tasks.push_back(task);
    Step(*task);
    return RoutineHandle(task);
}

void Scheduler::StepAfterUpdates() {
    // A step may start routines and so grow the list, hence the index. `IsRunning` is asked again
    // because a condition may stop its own task.
    for (size_t i = 0; i < tasks.size(); ++i) {
        RoutineTask& task = *tasks[i];
        if (task.IsRunning() && IsDue(task) && task.IsRunning()) Step(task);
    }
}

void Scheduler::StepAtEndOfFrame() {
    // Collected beforehand, so a routine that awaits `EndOfFrame` again is not resumed twice in
    // one frame.
    std::vector<RoutineTask*> due;
    for (const auto& task : tasks) {
        if (task->wait.kind == Wait::Kind::EndOfFrame) due.push_back(task.get());
    }
    for (RoutineTask* task : due) {
        if (task->IsRunning()) Step(*task);
    }
}

void Scheduler::Sweep() {
    // The locals of an ended routine may start another as they go, so they go after the list is whole again.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

bool Scheduler::IsDue(RoutineTask& task) {
    // Sixty steps of a sixtieth must make a second, however they round.
    constexpr double TOLERANCE = 1e-5;

    if (task.waitFrame == Time::FrameCount()) return false;
    switch (task.wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::Now() + TOLERANCE >= task.dueTime;
        case Wait::Kind::RealSeconds: return Time::RealNow() + TOLERANCE >= task.dueTime;
        case Wait::Kind::Condition: break;
    }
    try {
        return task.wait.condition();
    } catch (...) {
        LogCurrentException(task.owner);
        task.isOver = true;
        return false;
    }
}

void Scheduler::Step(RoutineTask& task) {
    // A finished frame hands over to its outer one, whose `await_resume` rethrows any exception.
    // What leaves the root, or a frame that finished after its task was stopped, is reported
    // below.
    for (Routine::Frame frame = task.current; frame; frame = frame.promise().outer) {
        task.current = frame;
        frame.resume();
        if (!frame.done()) return;
        if (!task.IsRunning()) break;
    }
    task.isOver = true;
    if (const std::exception_ptr exception = task.current.promise().exception) {
        Guard(task.owner, [&] { std::rethrow_exception(exception); });
    }
}

}  // namespace glintrove
