/*
 * Times two uses of stored data: taking in the backend's whole start-up reply, and reading one
 * object that is already stored. Each benchmark builds its engine over a temporary folder and
 * prepares its data before the timed loop, so only the repeated call is measured.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/states/required_data.h"
#include "data/player/status.h"
#include "engine/engine.h"
#include "guarded.h"
#include "server/rpc/rpc_manager.h"
#include "server/storage/storage_manager.h"
#include "support/backend_process.h"

namespace glintrove {
namespace {

/// What the real backend answers a veteran whose device holds nothing.
std::string StartUpReply() {
    BackendProcess backend;
    nlohmann::json hashes = {{"text/en", ""}};
    for (const char* key : INIT_DATA_REQUIRED) hashes[key] = "";
    return backend.Call(backend.AddAccount(), "data_get", {{"data", hashes}}).dump();
}

void TakeInStartUpReply(benchmark::State& state) {
    const std::string reply = StartUpReply();
    const TempFolder home;
    // Declared after the folder, so the engine is destroyed first.
    const Engine engine({.homeFolder = home.Path()});
    StorageManager::GetInstance();
    for (auto _ : state) RPCManager::GetInstance()->RPCResponseReceived(reply, {});
    state.counters["bytes"] = static_cast<double>(reply.size());
}
GUARDED("TakeInStartUpReply", TakeInStartUpReply)->Unit(benchmark::kMillisecond);

void CachedRead(benchmark::State& state) {
    const TempFolder home;
    const Engine engine({.homeFolder = home.Path()});
    StorageManager::GetInstance()->InsertOrUpdateData(std::make_shared<GeneralStorage>("status", "", "h", "{}", "0"));
    // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(Stored<Status>("status"));
}
GUARDED("CachedRead", CachedRead);

}  // namespace
}  // namespace glintrove
