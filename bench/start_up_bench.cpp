#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/tv_controller.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "devtools/launch.h"
#include "engine/application.h"
#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/window/window.h"
#include "guarded.h"
#include "support/backend_process.h"
#include "ui/kit/theme.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// The pauses after the first bundles and after the download, and the frame that the title's last word is shown for.
constexpr Duration FIXED_WAITS = Duration(0.1) + Duration(1) + Duration(FRAME_SECONDS);

bool IsInLobby() {
    return GameStateManager::GetInstance()->currentGameState.As<GameState_Lobby>();
}

/// Whether the lobby's first screen is whole: the lobby's state, and its television showing a photo, the last of its
/// pictures to arrive.
bool IsLobbyWhole() {
    const GameMenuUIManager* menu = GameMenuUIManager::Instance();
    return IsInLobby() && menu && menu->tv && menu->tv->TVImage && menu->tv->TVImage->sprite;
}

/// As the player sees it: the game started as its program starts it, in a window run by the window's own loop, from
/// the first frame presented without the logos to the first presented frame that shows the whole lobby, less the
/// fixed waits. A frame is timed as soon as it has been presented. Budget: 500 ms.
void LogosToLobby(benchmark::State& state, bool isCached) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return state.SkipWithError("needs a display");
    BackendProcess backend;
    const std::string account = backend.AddAccount().Argument();
    const auto launch = [&](const TempFolder& home) {
        Window window("Glintrove");
        window.Fill(Theme::CREAM);
        Engine engine({.homeFolder = home.Path()});
        Shared<AudioOutput>().Open();
        LaunchGame(backend.SettingsFile(), account);
        if (const Sprite icon = Sprite::Named("kit/app_icon")) window.SetIcon(icon.texture->Pixels());
        engine.Frame();

        bool hasShownLogos = false;
        std::optional<Clock::time_point> start;
        Duration taken{};
        const Clock::time_point deadline = Clock::now() + std::chrono::minutes(2);
        window.Run(engine, [&] {
            const Clock::time_point now = Clock::now();
            if (now > deadline) throw std::runtime_error("the lobby did not come");
            const bool areLogosShown = Shared<World>().FindNamed("makerLogoGroup") != nullptr;
            hasShownLogos |= areLogosShown;
            if (hasShownLogos && !areLogosShown && !start) start = now;
            if (start && IsLobbyWhole()) {
                taken = now - *start - FIXED_WAITS;
                Shared<Application>().isQuitRequested = true;
            }
        });
        return taken.count();
    };
    for (auto _ : state) {
        const TempFolder home;
        if (isCached) launch(home);
        state.SetIterationTime(launch(home));
    }
}
GUARDED("LogosToLobby/first_launch", LogosToLobby, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
GUARDED("LogosToLobby/later_launch", LogosToLobby, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
            if (SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0) {
                throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
            }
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
GUARDED("TimeToPicture/bare_window", TimeToPicture, Picture::BareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
GUARDED("TimeToPicture/logo_ground", TimeToPicture, Picture::LogoGround)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
GUARDED("TimeToPicture/logo", TimeToPicture, Picture::Logo)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
}  // namespace glintrove
