/*
 * Sets up the shared services of a run, steps them in a fixed order and takes the scene down at
 * the end. Pointer events are dispatched before the frame's `Update` calls, layout follows
 * `LateUpdate`, and destruction and scene loads wait until the frame's other work is done. While
 * the application is paused, a frame just advances real time and polls the services.
 */
#include "engine/engine.h"

#include <thread>

#include "engine/application.h"
#include "engine/assets/preferences.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/overlay.h"
#include "engine/scene/random.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "platform/memory.h"

namespace glintrove {

Engine::Engine(const Options& options) {
    SetUpAllocator();
    Shared<Application>() = {.homeFolder = options.homeFolder, .isDeveloperMode = options.isDeveloperMode};
    Shared<Random>() = Random(options.randomSeed);
    Provide(std::make_shared<Preferences>(options.homeFolder / "preferences.json"));
    // The glyphs of a scene before, a match's say, would otherwise stay packed for good, with the display's copies.
    Shared<World>().sceneLoaded.Add(
        {Forever(), [](const std::string& /*scene*/) { Shared<GlyphAtlas>().StartAfresh(); }});
}

Engine::~Engine() {
    World& world = Shared<World>();
    // The quit hooks run while the objects are still there to be used.
    world.ForEachRunning(&Component::OnApplicationQuit);
    // A component that is destroyed may still call up a manager, which must then go too.
    while (!world.Roots().empty()) world.DestroyRoots(true);
}

void Engine::Frame() {
    if (Shared<Application>().isPaused) {
        SkipRealTime(FRAME_SECONDS);
        shared.PollAll();
        return;
    }

    World& world = Shared<World>();
    Scheduler& scheduler = Shared<Scheduler>();
    Time::AdvanceFrame();
    shared.PollAll();
    Shared<Input>().BeginFrame();
    Shared<EventSystem>().Dispatch();
    world.StartNewComponents();
    world.CallOnRunning(&Component::Update);
    scheduler.StepAfterUpdates();
    Tween::AdvanceAll();
    Physics::ReportTriggers();
    // A second pass for components added since the first, by an `Update` for instance, so that
    // they start before `LateUpdate`.
    world.StartNewComponents();
    world.CallOnRunning(&Component::LateUpdate);
    World::LayOut(*world.scene);
    Shared<Overlay>().RunFrame();
    scheduler.StepAtEndOfFrame();
    world.CarryOutDestruction();
    world.CarryOutSceneLoad();
}

void Engine::WaitUntil(std::chrono::steady_clock::time_point due) {
    std::this_thread::sleep_until(due);
}

void Engine::SkipRealTime(double seconds) {
    Time::AdvanceRealTime(seconds);
}

void Engine::SetPaused(bool isPaused) {
    // `std::exchange` stores the new state and yields the old one, so a call that changes nothing
    // returns before any hook runs.
    if (std::exchange(Shared<Application>().isPaused, isPaused) == isPaused) return;
    // Otherwise input queued before the pause would be acted on after it, and a touch in progress
    // would stay held.
    if (isPaused) Shared<Input>().Cancel();
    Shared<World>().ForEachRunning([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void Engine::SetFocused(bool isFocused) {
    if (std::exchange(Shared<Application>().isFocused, isFocused) == isFocused) return;
    Shared<World>().ForEachRunning([isFocused](Component& component) { component.OnApplicationFocus(isFocused); });
}

}  // namespace glintrove
