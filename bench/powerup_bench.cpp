#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "guarded.h"
#include "skills/powerup_ids.h"
#include "support/staged_match.h"
#include "support/temp_folder.h"

namespace glintrove {
namespace {

/// The game's own work in a frame of the match scene (logic, layout and draw list) while paint is sprayed and rubbed
/// off again and again under passing cars. The budget is 2 ms at p99.
void RubbingPaintUnderCars(benchmark::State& state) {
    const TempFolder home;
    Engine engine({.homeFolder = home.Path()});
    const StagedMatch match({PowerupId::GUARD, PowerupId::LOCK});
    Input& input = Shared<Input>();
    input.Push(Input::Press{});
    DrawList list;
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto frame : state) {
        for (const char* id : {PowerupId::PAINT, PowerupId::CARS}) {
            if (!match.Controller(id).isExisting) match.Throw(id);
        }
        const auto time = static_cast<float>(milliseconds.size());
        for (const Object* blot : match.Showing("blot"))
            input.Push(Input::Move{blot->CanvasPosition() + 220.0F * Vec2(std::sin(time / 5), std::sin(time / 53))});

        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        Painter::PaintFrame(list, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1000);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["max_ms"] = milliseconds.back();
}
GUARDED("RubbingPaintUnderCars", RubbingPaintUnderCars)
    ->Iterations(6000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintrove
