#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "devtools/launch.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "engine/window/window.h"
#include "support/backend_process.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// The pauses after the first bundles and after the download, and the frame that the title's last word is shown for.
constexpr Duration FIXED_WAITS = Duration(0.1) + Duration(1) + Duration(FRAME_SECONDS);

bool IsInLobby() {
    return GameStateManager::GetInstance()->currentGameState.As<GameState_Lobby>();
}

/// At the speed of play, from the end of the logos to the lobby, less the fixed waits. Budget: 500 ms.
void LogosToLobby(benchmark::State& state, bool isCached) {
    BackendProcess backend;
    const std::string account = backend.AddAccount().Argument();
    const auto launch = [&](const TempFolder& home) {
        Engine engine({.homeFolder = home.Path()});
        LaunchGame(backend.SettingsFile(), account);
        while (!Shared<World>().FindNamed("makerLogoGroup")) engine.Frame();
        while (Shared<World>().FindNamed("makerLogoGroup")) engine.Frame();

        const Clock::time_point start = Clock::now();
        for (int frame = 1; !IsInLobby(); ++frame) {
            engine.Frame();
            engine.WaitUntil(start + std::chrono::duration_cast<Clock::duration>(frame * Duration(FRAME_SECONDS)));
        }
        return Duration(Clock::now() - start - FIXED_WAITS).count();
    };
    for (auto _ : state) {
        const TempFolder home;
        if (isCached) launch(home);
        state.SetIterationTime(launch(home));
    }
}
BENCHMARK_CAPTURE(LogosToLobby, first_launch, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(LogosToLobby, later_launch, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

enum class Picture { BareWindow, LogoGround, Logo };

/// From nothing to a picture on the display. Budget for the first, the logo's ground: 1.5 times the bare window's.
void TimeToPicture(benchmark::State& state, Picture picture) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return state.SkipWithError("needs a display");
    const BackendProcess backend;
    for (auto _ : state) {
        const TempFolder home;
        const Clock::time_point start = Clock::now();
        const auto report = [&] { state.SetIterationTime(Duration(Clock::now() - start).count()); };
        if (picture == Picture::BareWindow) {
            SDL_Window* window = nullptr;
            SDL_Renderer* renderer = nullptr;
            SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            report();
            SDL_DestroyRenderer(renderer);
            SDL_Quit();
            continue;
        }

        Window window("Glintrove");
        window.Fill(WHITE);
        report();
        if (picture == Picture::LogoGround) continue;
        Engine engine({.homeFolder = home.Path()});
        LaunchGame(backend.SettingsFile());
        while (!Shared<World>().FindNamed("LayerTitle")) engine.Frame();
        window.Present();
        report();
    }
}
BENCHMARK_CAPTURE(TimeToPicture, bare_window, Picture::BareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(TimeToPicture, logo_ground, Picture::LogoGround)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(TimeToPicture, logo, Picture::Logo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace glintrove
