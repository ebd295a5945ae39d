#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>

#include "platform/backend_folder.h"
#include "platform/file_lock.h"
#include "support/temp_folder.h"

namespace glintrove {

struct TestAccount {
    int64_t id = 0;
    std::string token;
    std::string transferCode;

    /// "ID:TOKEN", as the driver's "--account" takes it.
    std::string Argument() const { return std::to_string(id) + ':' + token; }
};

/// What an account holds, as the server reports it.
struct Balances {
    int64_t coins = 0;
    int64_t gems = 0;
    int64_t level = 0;
    /// As of the account's last change.
    double stamina = 0;
    std::map<std::string, int64_t> items, powerUps, characterLevels, skillLevels, stageStars;

    bool operator==(const Balances&) const = default;
};

/// A figure of /proc/PID/status in MiB, such as "VmHWM", the peak of resident memory.
double MemoryMib(int processId, std::string_view field);

/// Calls a backend over HTTPS as a game does, but waits for each reply. For one thread at a time.
class BackendClient {
public:
    explicit BackendClient(const std::filesystem::path& settingsFile);
    ~BackendClient();

    /// The reply's envelope; null when none came.
    nlohmann::json Call(const TestAccount& account, const std::string& method, nlohmann::json arguments);

private:
    struct Connection;

    std::unique_ptr<Connection> connection;
};

/// The real glintrove-backend on a data folder of its own. It serves from construction on.
class BackendProcess {
public:
    BackendProcess();
    /// Fails the test when the backend crashed or logged an error.
    ~BackendProcess();

    std::filesystem::path SettingsFile() const { return folder.SettingsFile(); }
    const BackendFolder& Folder() const { return folder; }
    int ProcessId() const { return process->Id(); }
    /// The port of its HTTPS side on 127.0.0.1.
    uint16_t HttpsPort() const;

    TestAccount AddAccount(const std::string& preset = "veteran");

    /// Ends it in good order, or as a crash would. `Start` brings it back with the same data and ports.
    void Stop();
    void Kill();
    void Start();

    /// Calls a method and returns the reply's envelope, for instance to spend an account's funds behind the game's
    /// back.
    nlohmann::json Call(const TestAccount& account, const std::string& method, const nlohmann::json& arguments) const;
    /// One record, such as "status", as the account gets it.
    nlohmann::json Record(const TestAccount& account, const std::string& key) const;
    Balances BalancesOf(const TestAccount& account) const;

private:
    TempFolder temp;
    BackendFolder folder{temp.Path()};
    /// Makes the backend end by itself if the test crashes.
    FileLock share = FileLock::Wait(folder.WindowsLock(), FileLock::Kind::Shared);
    std::unique_ptr<Process> process;
};

}  // namespace glintrove
