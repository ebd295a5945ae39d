/*
 * Turns a `co_await` into state that the scheduler acts on. A wait is stored in the task; an inner
 * routine becomes the task's `current` frame and runs at once, and its exception is rethrown in
 * the outer one.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace glintrove {

Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->isOver = true;
}

Routine::Suspension Routine::promise_type::await_transform(const Wait& wait) {
    task->wait = wait;
    // Noting the frame keeps a wait from ending in the frame it began, even `Seconds(0)`.
    task->waitFrame = Time::FrameCount();
    task->dueTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
    return {false};
}

bool Routine::InnerCall::await_suspend(Frame outer) const {
    RoutineTask& task = *outer.promise().task;
    if (!task.IsRunning()) return true;

    inner.promise().task = &task;
    inner.promise().outer = outer;
    task.current = inner;
    inner.resume();
    // True leaves the outer frame suspended for `Scheduler::Step`; false continues it at once, as
    // the inner routine ended without waiting.
    if (!inner.done() || !task.IsRunning()) return true;
    task.current = outer;
    return false;
}

void Routine::InnerCall::await_resume() const {
    if (inner && inner.promise().exception) std::rethrow_exception(inner.promise().exception);
}

}  // namespace glintrove
