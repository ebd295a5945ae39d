#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "engine/application.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/window/letterbox.h"
#include "engine/window/window.h"
#include "guarded.h"
#include "match/photos/photo_board.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "support/live_game.h"
#include "support/temp_folder.h"
#include "whole_game.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;

/// The size in which the game's window opens.
constexpr Vec2 WINDOW_SIZE{1280, 720};
constexpr int MEASURED_FRAMES = 600;
constexpr double MINIMISED_SECONDS = 10;
/// Time enough for a window manager to iconify the window.
constexpr double WINDOW_MANAGER_SECONDS = 2;
constexpr int MATCHES = 10, FIRST_COUNTED_MATCH = 5;
constexpr double IDLE_SECONDS = 10;

double ResidentMebibytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The processor time of the process's threads but those of the software renderer, which draws for the window.
double CpuSecondsOutsideRenderer() {
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(task.path() / "stat");
        std::string line;
        std::getline(file, line);
        // "pid (name) state ...": the name may hold spaces, so the fields are counted from its closing bracket.
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        if (line.compare(open + 1, std::string_view("llvmpipe").size(), "llvmpipe") == 0) continue;
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        total += (user + system) / ticks;
    }
    return total;
}

bool IsInLobby() {
    const GameStateManager* states = GameStateManager::Existing();
    return states && dynamic_cast<GameState_Lobby*>(states->Peek());
}

/// What a sprite shows, as a file that the bare program can read.
void Save(const Sprite& sprite, const std::filesystem::path& file) {
    const glm::ivec2 min = glm::round(sprite.region.Min()), size = glm::round(sprite.region.Size());
    const Bitmap pixels = sprite.texture->Pixels().Crop(min.x, min.y, size.x, size.y);
    if (SDL_SaveBMP(SurfaceOver(pixels).get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

/// "x y width height" of the window pixels that an object covers, counted from the top left.
std::string WindowPlace(const Object& object) {
    const Rect bounds = object.CanvasBounds();
    const glm::ivec2 topLeft = glm::round(CanvasToWindow({bounds.x, bounds.Max().y}, WINDOW_SIZE));
    const glm::ivec2 bottomRight = glm::round(CanvasToWindow({bounds.Max().x, bounds.y}, WINDOW_SIZE));
    return fmt::format("{} {} {} {}\n", topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
}

/// Taps the result's button until the lobby is back.
void LeaveResult(LiveGame& game) {
    constexpr Vec2 RESULT_BUTTON{0, -444};
    for (int tries = 0; !IsInLobby(); ++tries) {
        if (tries == 600) throw std::runtime_error("the result did not lead back to the lobby");
        game.robot.Tap(RESULT_BUTTON);
        game.robot.Step(0.5F);
    }
}

/// What the bare program needs to draw the same match.
void SavePictures(const GameManager& match, const std::filesystem::path& pictures) {
    const PhotoBoard& board = *match.board;
    Save(match.background->Get<Image>()->sprite, pictures / "background.bmp");
    Save(board.leftPhoto->sprite, pictures / "left.bmp");
    Save(board.rightPhoto->sprite, pictures / "right.bmp");
    std::ofstream(pictures / "places.txt")
        << WindowPlace(board.leftPhoto->GetObject()) << WindowPlace(board.rightPhoto->GetObject());
}

/// Taps the first control of that name that a tap would reach, once it has come to rest.
void TapWhenReady(LiveGame& game, std::string_view name) {
    const auto reachable = [name]() -> Object* {
        for (Object* object : Robot::FindByName(name)) {
            if (Robot::IsWithinReach(*object)) return object;
        }
        return nullptr;
    };
    std::optional<Vec2> last;
    try {
        game.Until([&] {
            const Object* object = reachable();
            const auto place = object ? std::optional(object->CanvasBounds().Centre()) : std::nullopt;
            return std::exchange(last, place) == place && place;
        });
    } catch (const std::runtime_error&) {
        throw std::runtime_error(fmt::format("{} is not there to tap", name));
    }
    game.robot.Tap(*reachable());
}

/// From the lobby to the first turn of a versus match as a player gets there: Versus, Find a rival, the power-ups'
/// Next and Play, and the wait until the computer takes the free seat.
const GameManager& EnterVersusByPointer(LiveGame& game) {
    TapWhenReady(game, "playButton");
    TapWhenReady(game, "okBtn");
    const auto isOffered = [](std::string_view name) {
        return std::ranges::any_of(Robot::FindByName(name),
                                   [](const Object* object) { return Robot::IsWithinReach(*object); });
    };
    game.Until([&] { return isOffered("LayerPowerupSelection/playButton") || isOffered("LayerBuyStamina/buyButton"); });
    // Out of stamina, the player buys more with gems in the dialog that offers it, and finds a rival again.
    if (!isOffered("LayerPowerupSelection/playButton")) {
        TapWhenReady(game, "LayerBuyStamina/buyButton");
        game.Until([] { return Robot::FindByName("LayerBuyStamina").empty(); });
        TapWhenReady(game, "okBtn");
    }
    TapWhenReady(game, "LayerPowerupSelection/playButton");
    TapWhenReady(game, "LayerPowerupSelection/playButton");
    game.Until([] { return GameManager::Instance() && GameManager::Instance()->IsTurnRunning(); });
    return *GameManager::Instance();
}

void Report(const std::string& figure, double value) {
    std::cout << figure << ' ' << value << std::endl;
}

/// The last line of a file; empty when there is none.
std::string LastLine(const std::filesystem::path& file) {
    std::ifstream lines(file);
    std::string line, last;
    while (std::getline(lines, line)) {
        if (!line.empty()) last = line;
    }
    return last;
}

/// Runs a measured program and takes each figure that it prints as a counter, its name led by `prefix`. When it
/// fails, the last line that it wrote to its error stream is the benchmark's error.
bool ReadFigures(benchmark::State& state, const std::vector<std::string>& command, const std::string& prefix,
                 std::chrono::minutes timeout) {
    const TempFolder errors;
    const std::filesystem::path errorFile = errors.Path() / "errors.txt";
    Process process(command, {.isPiped = true, .errorFile = errorFile});
    while (const std::optional<std::string> line = process.ReadLine(timeout)) {
        std::istringstream words(*line);
        std::string figure;
        double value = 0;
        if (words >> figure >> value) state.counters[prefix + figure] = value;
    }
    if (process.Wait(timeout) == 0) return true;
    const std::string why = LastLine(errorFile);
    state.SkipWithError((why.empty() ? "failed: " + command[0] : why).c_str());
    return false;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("needs a display");
    return false;
}

/// The game in a window, in a process of its own so that nothing of the other benchmarks is counted, beside the bare
/// program drawing the same match. A frame's cost is the processor time of all the program's threads.
void WholeGame(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const TempFolder pictures;
    for ([[maybe_unused]] auto once : state) {
        const std::string frames = std::to_string(MEASURED_FRAMES);
        if (ReadFigures(state, {ProgramFolder() / "glintrove-bench", "--whole-game", pictures.Path()}, "",
                        std::chrono::minutes(5))) {
            ReadFigures(state, {ProgramFolder() / "glintrove-bare", pictures.Path(), frames}, "bare_",
                        std::chrono::minutes(2));
        }
    }
}
GUARDED("WholeGame", WholeGame)->Iterations(1)->Unit(benchmark::kSecond);

/// Minimised by a window manager, in a process of its own.
void Minimised(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    for ([[maybe_unused]] auto once : state) {
        ReadFigures(state, {ProgramFolder() / "glintrove-bench", "--minimised"}, "", std::chrono::minutes(5));
    }
}
GUARDED("Minimised", Minimised)->Iterations(1)->Unit(benchmark::kSecond);

/// Matches through the menus, beside the bare program drawing the first of them.
void MemoryOverMatches(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const TempFolder pictures;
    for ([[maybe_unused]] auto once : state) {
        if (ReadFigures(state, {ProgramFolder() / "glintrove-bench", "--many-matches", pictures.Path()}, "",
                        std::chrono::minutes(20))) {
            ReadFigures(state, {ProgramFolder() / "glintrove-bare", pictures.Path(), std::to_string(MEASURED_FRAMES)},
                        "bare_", std::chrono::minutes(2));
        }
    }
}
GUARDED("MemoryOverMatches", MemoryOverMatches)->Iterations(1)->Unit(benchmark::kSecond);

/// The game with its window, stepped and shown one frame after another.
struct ShownGame {
    /// The processor time per frame, in milliseconds. Only every `presentEvery`th frame is shown.
    double Show(int frames, int presentEvery = 1) {
        const double start = CpuSeconds();
        for (int frame = 0; frame < frames; ++frame) {
            game.engine.Frame();
            if (frame % presentEvery == 0) window.Present();
        }
        return 1000 * (CpuSeconds() - start) / frames;
    }

    LiveGame game;
    Window window{"Glintrove"};
};

/// The window that this process opened.
SDL_Window* GameWindow() {
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    throw std::runtime_error("there is no window");
}

/// Runs the window's own loop for that long.
void RunWindowFor(ShownGame& shown, double seconds) {
    Shared<Application>().isQuitRequested = false;
    {
        const std::jthread quit([seconds] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            SDL_Event event{.type = SDL_QUIT};
            SDL_PushEvent(&event);
        });
        shown.window.Run(shown.game.engine);
    }
    Shared<Application>().isQuitRequested = false;
}

/// The share of a core that the window's loop takes while the game is minimised, in per cent.
double CoreShareWhileMinimised(ShownGame& shown) {
    const double cpuBefore = CpuSeconds();
    const auto wallBefore = Clock::now();
    RunWindowFor(shown, MINIMISED_SECONDS);
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    if (!Shared<Application>().isPaused) throw std::runtime_error("the window woke the game");
    return 100 * (CpuSeconds() - cpuBefore) / wall;
}

}  // namespace

int RunWholeGame(const std::filesystem::path& pictures) {
    ShownGame shown;
    shown.Show(MEASURED_FRAMES);
    Report("lobby_mib", ResidentMebibytes());

    const GameManager& match = shown.game.StartVersusComputer();
    Report("match_frame_ms", shown.Show(MEASURED_FRAMES));
    Report("match_mib", ResidentMebibytes());
    SavePictures(match, pictures);

    while (match.GetCurrentHuntingPhoto()) shown.game.engine.Frame();
    LeaveResult(shown.game);
    shown.Show(FRAMES_PER_SECOND);

    // Minimised in the lobby: the window's own loop, with the engine paused as a minimised window leaves it.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    shown.game.engine.SetPaused(true);
    Report("minimised_core_percent", CoreShareWhileMinimised(shown));
    return 0;
}

int RunMinimised() {
    ShownGame shown;
    shown.Show(FRAMES_PER_SECOND);
    // As the player minimises it: the window manager iconifies the window, and the window's loop hears of it.
    SDL_MinimizeWindow(GameWindow());
    RunWindowFor(shown, WINDOW_MANAGER_SECONDS);
    if (!Shared<Application>().isPaused) throw std::runtime_error("no window manager iconified the window");
    Report("core_percent", CoreShareWhileMinimised(shown));
    return 0;
}

int RunManyMatches(const std::filesystem::path& pictures) {
    ShownGame shown;
    LiveGame& game = shown.game;
    // Every frame is shown, as in play, so that all that the window takes in for it is counted.
    game.robot.afterFrame = [&] { shown.window.Present(); };
    game.robot.Frames(FRAMES_PER_SECOND);
    Report("before_matches_mib", ResidentMebibytes());
    double counted = 0, mostInMatch = 0, backendCounted = 0;
    for (int played = 1; played <= MATCHES; ++played) {
        const GameManager& match = EnterVersusByPointer(game);
        if (played == 1) SavePictures(match, pictures);
        // Played by pointer: a tap on a piece still to find whenever a turn runs.
        while (const HuntingPhotoController* photo = match.GetCurrentHuntingPhoto()) {
            match.IsTurnRunning() && !photo->GetHuntingPieces().empty() ? game.robot.Tap(game.PointOnPiece())
                                                                        : game.robot.Frames();
        }
        mostInMatch = std::max(mostInMatch, ResidentMebibytes());
        LeaveResult(game);
        game.robot.Frames(FRAMES_PER_SECOND);
        if (played == FIRST_COUNTED_MATCH) {
            Report("after_5th_match_mib", counted = ResidentMebibytes());
            Report("backend_after_5th_match_mib", backendCounted = MemoryMib(game.backend.ProcessId(), "VmRSS"));
        }
    }
    const double last = ResidentMebibytes(), backendLast = MemoryMib(game.backend.ProcessId(), "VmRSS");
    Report("match_mib", mostInMatch);
    Report("after_last_match_mib", last);
    Report("growth_percent", 100 * (last / counted - 1));
    Report("backend_after_last_match_mib", backendLast);
    Report("backend_growth_mib", backendLast - backendCounted);

    // Idle in the lobby, run by the window's own loop.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const double cpuBefore = CpuSecondsOutsideRenderer();
    const auto wallBefore = Clock::now();
    RunWindowFor(shown, IDLE_SECONDS);
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    Report("lobby_idle_core_percent", 100 * (CpuSecondsOutsideRenderer() - cpuBefore) / wall);
    return 0;
}

}  // namespace glintrove
