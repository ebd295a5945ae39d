#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "devtools/launch.h"
#include "engine/engine.h"
#include "engine/scene/time.h"
#include "guarded.h"
#include "support/backend_process.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

/// From starting the program on a folder that it has used before, until it serves. Budget: 500 ms.
void BackendLaterStart(benchmark::State& state) {
    BackendProcess backend;
    for (auto _ : state) {
        state.PauseTiming();
        backend.Stop();
        state.ResumeTiming();
        backend.Start();
    }
}
GUARDED("BackendLaterStart", BackendLaterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// 64 players, each on an account of its own, make the same call over HTTPS `calls` times one after another; counts
/// the calls and their p99.
void ManyPlayersCalling(benchmark::State& state, const std::string& method, const nlohmann::json& arguments,
                        size_t calls) {
    constexpr size_t CLIENTS = 64;
    BackendProcess backend;
    std::vector<TestAccount> accounts(CLIENTS);
    std::ranges::generate(accounts, [&] { return backend.AddAccount(); });

    std::vector<double> latencies(CLIENTS * calls);
    std::atomic<int> failures = 0;
    const auto play = [&](size_t index) {
        BackendClient client(backend.SettingsFile());
        for (size_t call = 0; call < calls; ++call) {
            const Clock::time_point sent = Clock::now();
            failures += client.Call(accounts[index], method, arguments)["suc"] != 1;
            latencies[index * calls + call] = Milliseconds(Clock::now() - sent).count();
        }
    };
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (size_t index = 0; index < CLIENTS; ++index) clients.emplace_back(play, index);
    }
    if (failures > 0) state.SkipWithError("Calls failed");
    std::ranges::sort(latencies);
    state.SetItemsProcessed(std::ssize(latencies));
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}

/// 64 players each fetch their own profile, again and again. Budget: 2,000 a second, p99 under 50 ms.
void BackendDataGet(benchmark::State& state) {
    ManyPlayersCalling(state, "data_get", {{"data", {{"status", ""}}}}, 200);
}
GUARDED("BackendDataGet", BackendDataGet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// 64 players each change their language, again and again, so that every call takes its turn at the one thread that
/// writes. Budget: 500 a second, p99 under 250 ms.
void BackendWrites(benchmark::State& state) {
    ManyPlayersCalling(state, "user_update_language", {{"language", "en"}}, 50);
}
GUARDED("BackendWrites", BackendWrites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// The backend's resident memory once a fresh game has launched on it, downloading every bundle it needs.
/// Budget: 30 MiB.
void BackendMemoryAfterFirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        BackendProcess backend;
        const std::string account = backend.AddAccount().Argument();
        const TempFolder home;
        {
            Engine engine({.homeFolder = home.Path()});
            LaunchGame(backend.SettingsFile(), account);
            while (!Shared<World>().FindNamed("makerLogoGroup")) engine.Frame();
            while (Shared<World>().FindNamed("makerLogoGroup")) engine.Frame();
            const Clock::time_point start = Clock::now();
            for (int frame = 1; !GameStateManager::GetInstance()->currentGameState.As<GameState_Lobby>(); ++frame) {
                engine.Frame();
                engine.WaitUntil(start + std::chrono::duration_cast<Clock::duration>(frame * Seconds(FRAME_SECONDS)));
            }
        }
        std::ifstream status(fmt::format("/proc/{}/status", backend.ProcessId()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) state.counters["resident_mib"] = std::stod(line.substr(6)) / 1024;
        }
    }
}
GUARDED("BackendMemoryAfterFirstLaunch", BackendMemoryAfterFirstLaunch)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace glintrove
