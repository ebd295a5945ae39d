#pragma once

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

namespace glintrove {

/// Registers a benchmark of that name, which calls `body(state, args...)`. What it throws ends that benchmark alone:
/// it is reported as its error, and the others still run.
template <class Body, class... Args>
benchmark::internal::Benchmark* Guarded(const std::string& name, Body body, Args... args) {
    return benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        try {
            body(state, args...);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    });
}

}  // namespace glintrove

/// In place of `BENCHMARK`: `GUARDED("Name", Function, arguments...)->Iterations(3);`
#define GUARDED(...) \
    [[maybe_unused]] static benchmark::internal::Benchmark* const BENCHMARK_PRIVATE_NAME(guarded) = Guarded(__VA_ARGS__)
