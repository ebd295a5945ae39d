#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/scene/time.h"
#include "guarded.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The game's own work (logic, layout and draw list) in the frames of a whole versus match, with a tap every second.
/// The budget is 2 ms at p99, and 16 ms for any frame of a photo change.
void MatchFrames(benchmark::State& state) {
    LiveGame game;
    const GameManager& match = game.StartVersusComputer();
    DrawList list;
    std::vector<double> frames;
    double worstPhotoChange = 0;
    for ([[maybe_unused]] auto wholeMatch : state) {
        while (match.GetCurrentHuntingPhoto()) {
            if (frames.size() % FRAMES_PER_SECOND == 0 && match.IsTurnRunning()) {
                const bool misses = frames.size() % (size_t{5} * FRAMES_PER_SECOND) == 0;
                Shared<Input>().Push(Input::Move{misses ? game.PointOnNothing() : game.PointOnPiece()});
                Shared<Input>().Push(Input::Press{});
                Shared<Input>().Push(Input::Release{});
            }
            const auto start = Clock::now();
            game.engine.Frame();
            Painter::PaintFrame(list, {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT});
            frames.push_back(MillisecondsSince(start));
            if (match.changingPhoto) worstPhotoChange = std::max(worstPhotoChange, frames.back());
        }
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["photo_change_max_ms"] = worstPhotoChange;
}
GUARDED("MatchFrames", MatchFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Frames from the one in which the finger lifts to the one that shows the mark. The budget is 2.
void TapToMarkOffline(benchmark::State& state) {
    LiveGame game;
    const HuntingPhotoController& photo = *game.StartStage("stage_1_level_1").GetCurrentHuntingPhoto();
    int64_t worst = 0;
    for ([[maybe_unused]] auto tap : state) {
        const int before = photo.RemainingPieceCount();
        game.robot.Tap(game.PointOnPiece());
        int64_t frames = 1;
        for (; photo.RemainingPieceCount() == before; ++frames) game.engine.Frame();
        worst = std::max(worst, frames);
    }
    state.counters["max_frames"] = static_cast<double>(worst);
}
GUARDED("TapToMarkOffline", TapToMarkOffline)->Iterations(5);

/// The longer of the two ways: a guest's claim through the master and back, with both at 60 frames a second.
/// The budget is 50 ms.
void TapToMarkOverLoopback(benchmark::State& state) {
    LiveGame game;
    const GameManager& match = game.StartVersusGuest();
    size_t claims = 0;
    double worst = 0;
    for ([[maybe_unused]] auto tap : state) {
        game.robot.Frames(2);
        game.Until([&] { return match.IsTurnRunning(); });
        const auto start = Clock::now();
        game.guest->Send(
            GAME_MANAGER_VIEW,
            message::MarkClicked{match.GetCurrentHuntingPhoto()->GetHuntingPieces()[0]->pieceID, 1, 100, 0});
        ++claims;
        game.Until([&] { return game.guest->Received<message::SendMarkClickedToClient>().size() == claims; });
        const double elapsed = MillisecondsSince(start);
        state.SetIterationTime(elapsed / 1000);
        worst = std::max(worst, elapsed);
    }
    state.counters["max_ms"] = worst;
}
GUARDED("TapToMarkOverLoopback", TapToMarkOverLoopback)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintrove
