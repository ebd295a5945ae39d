#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace glintrove {

struct RoutineTask;

/// What a suspended routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
/// These two wait at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tests the condition once per frame, from the next frame on. Let its lambda capture by reference: the routine's
/// locals last, and GCC 12 destroys by-value captures inside a `co_await` expression twice.
Wait Until(std::function<bool()> condition);

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;

    /// Runs no further step. A routine that stops itself goes on to its next `co_await`.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// A sequence that spans frames, written as a coroutine and started with `Component::StartRoutine`.
/// It can `co_await` a `Wait`, another `Routine` (which runs as a part of it), and anything with `IsRunning()`,
/// such as a `RoutineHandle` or a `Tween`.
///
/// It outlives the call that made it: take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(frame); }

    // The rest is the protocol of C++ coroutines.

    struct Suspension {
        bool isOver;
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct InnerCall {
        Frame inner;
        bool await_ready() const noexcept { return !inner; }
        bool await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame outer;
        std::exception_ptr exception;

        promise_type() = default;
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Suspension await_transform(const Wait& wait);
        InnerCall await_transform(const Routine& routine) { return {routine.frame}; }
        template <class Work>
        requires requires(const Work& work) { work.IsRunning(); }
        Suspension await_transform(const Work& work) {
            if (!work.IsRunning()) return {true};
            return await_transform(Until([work] { return !work.IsRunning(); }));
        }
    };

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace glintrove
