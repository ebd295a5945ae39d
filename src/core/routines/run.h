#pragma once

#include <functional>
#include <memory>

#include "core/singleton.h"

namespace glintrove {

/// Hosts the routines that must not end with a scene.
class RoutineRunner : public Singleton<RoutineRunner> {};

/// The handle of work on the `RoutineRunner`. It goes on across scene loads and while its starter is switched off;
/// only the action lapses, with its owner. The first step runs inside the starting call.
class Run {
public:
    struct CTempWindow;

    static Run EachFrame(Callback<> action);
    /// A positive delay is game seconds; any other is minus a number of frames.
    static Run Every(float initialDelay, float delay, Callback<> action);
    static Run AfterFrame(Callback<> action);
    static Run After(float delay, Callback<> action);
    static Run AfterRealTime(float delay, Callback<> action);
    /// A positive `timeout` aborts the run. The condition is only tested while the action's owner is there.
    static Run DoWhen(std::function<bool()> condition, Callback<> action, float timeout = -1);
    /// Calls the action in every frame with a progress above 0, and last with 1.
    static Run Lerp(float duration, Callback<float> action);
    /// Calls the action whenever the event is raised, until aborted.
    static Run OnDelegate(Event<>& event, Callback<> action);
    /// Runs to its end, aborted or not.
    static Run Start(Routine routine);

    /// Calls the action in every pass of the overlay: for a positive duration, or else until aborted.
    static Run OnGUI(float duration, Callback<> action);
    /// A movable window of the overlay, whose content the action draws.
    static std::shared_ptr<CTempWindow> CreateGUIWindow(const Rect& place, std::string title,
                                                        Callback<CTempWindow&> action);

    /// Ends the calls; the run is done at its next step.
    void Abort() const { state->abort = true; }
    bool IsAborted() const { return state->abort; }
    bool IsDone() const { return state->isDone; }
    /// Lets a routine await it.
    bool IsRunning() const { return !IsDone(); }
    Run ExecuteWhenDone(Callback<> action) const;

private:
    struct State : Tracked {
        bool isDone = false;
        bool abort = false;
    };

    Run Launch(Routine steps) const;
    static Routine StepsThenDone(Run run, Routine steps);
    static Routine AfterSteps(Run run, Wait wait, Callback<> action);
    static Routine EverySteps(Run run, float initialDelay, float delay, Callback<> action);
    static Routine DoWhenSteps(Run run, std::function<bool()> condition, Callback<> action, float timeout);
    static Routine LerpSteps(Run run, float duration, Callback<float> action);
    static Routine OnDelegateSteps(Run run, Event<>& event, Callback<> action, float duration);

    std::shared_ptr<State> state = std::make_shared<State>();
};

struct Run::CTempWindow {
    void Close() const { inst.Abort(); }

    Run inst;
    Rect pos;
    std::string title;
    int winID = 0;
};

}  // namespace glintrove
