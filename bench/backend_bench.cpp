#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "support/backend_process.h"

namespace glintrove {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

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
BENCHMARK(BackendLaterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

/// 64 players each fetch their own profile over HTTPS, again and again. Budget: 2,000 a second, p99 under 50 ms.
void BackendDataGet(benchmark::State& state) {
    constexpr size_t CLIENTS = 64, CALLS = 200;
    BackendProcess backend;
    std::vector<TestAccount> accounts(CLIENTS);
    std::ranges::generate(accounts, [&] { return backend.AddAccount(); });

    std::vector<double> latencies(CLIENTS * CALLS);
    std::atomic<int> failures = 0;
    const auto fetch = [&](size_t index) {
        BackendClient client(backend.SettingsFile());
        for (size_t call = 0; call < CALLS; ++call) {
            const Clock::time_point sent = Clock::now();
            failures += client.Call(accounts[index], "data_get", {{"data", {{"status", ""}}}})["suc"] != 1;
            latencies[index * CALLS + call] = Milliseconds(Clock::now() - sent).count();
        }
    };
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (size_t index = 0; index < CLIENTS; ++index) clients.emplace_back(fetch, index);
    }
    if (failures > 0) state.SkipWithError("Calls failed");
    std::ranges::sort(latencies);
    state.SetItemsProcessed(std::ssize(latencies));
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}
BENCHMARK(BackendDataGet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace glintrove
