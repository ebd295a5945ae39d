/*
 * Launches a detached backend on the data folder, then polls the serving lock until somebody holds
 * it.
 */
#include "platform/backend_folder.h"

#include <stdexcept>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace glintrove {

using namespace std::chrono_literals;

bool BackendFolder::IsServed() const {
    // A refused shared lock means that somebody holds it exclusively. A granted one is released
    // again at the end of this expression.
    return !FileLock::Try(ServingLock(), FileLock::Kind::Shared);
}

std::unique_ptr<Process> BackendFolder::StartBackend() const {
    const std::vector<std::string> command = {ProgramFolder() / "glintrove-backend", "--data", path,
                                              "--end-with-windows"};
    // Any log quoted in the error below then comes from this start.
    std::filesystem::remove(LogFile());
    auto process = std::make_unique<Process>(command, Process::Options{.errorFile = LogFile(), .isDetached = true});

    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!IsServed()) {
        // The wait also paces the polling.
        if (process->Wait(2ms) || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The backend did not start. " + ReadFile(LogFile()).value_or(""));
        }
    }
    return process;
}

}  // namespace glintrove
