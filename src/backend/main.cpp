#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include "backend/api/presets.h"
#include "backend/backend.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/paths.h"

#if defined(__SANITIZE_ADDRESS__)
// The TLS library takes and frees a buffer for each record it sends. Freed memory stays resident in the checker's
// quarantine, which by default outgrows all that the backend holds; a smaller one keeps its figures of memory telling.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
#endif

namespace glintrove::backend {
namespace {

constexpr timespec WINDOW_CHECK_INTERVAL{.tv_nsec = 200'000'000};

void AddAccount(const BackendFolder& folder) {
    const Tables tables(ContentFolder() / "server" / "tables");
    Database database(folder.DatabaseFile());
    const Credentials credentials = AddVeteran(database, tables, GameApi::SystemTime());
    fmt::print("{}\n", Json{{"user_id", credentials.userId},
                            {"user_token", credentials.token},
                            {"transfer_code", credentials.transferCode}}
                           .dump());
}

void Serve(const BackendFolder& folder, const Backend::Options& options, bool endsWithWindows) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    SetUpServerAllocator();

    // Outlives the backend: a window that opens during the shutdown waits for it, and then starts a new one.
    std::optional<FileLock> noWindows;
    const Backend backend(folder, options);
    while (!noWindows && sigtimedwait(&stopSignals, nullptr, &WINDOW_CHECK_INTERVAL) < 0) {
        if (endsWithWindows) noWindows = FileLock::Try(folder.WindowsLock(), FileLock::Kind::Exclusive);
    }
}

int Main(int argc, char** argv) {
    BackendFolder folder;
    Backend::Options options;
    bool endsWithWindows = false;
    std::string preset;

    CLI::App app("Glintrove's game server, asset server and room service.");
    app.set_version_flag("--version", std::string(ProgramVersion()));
    app.add_option("--data", folder.path, "The folder of its keys, its database and client-settings.json")
        ->type_name("DIR")
        ->required();
    app.add_option("--listen", options.listenAddress, "The IPv4 address to serve on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    app.add_option("--port", options.port, "The TCP and UDP port; free ones by default")->type_name("N");
    app.add_flag("--end-with-windows", endsWithWindows, "End once no game window on this machine uses it");
    CLI::App* const addAccount = app.add_subcommand("add-account", "Add an account and print its credentials");
    addAccount->add_option("--preset", preset, "What the account starts with")
        ->required()
        ->check(CLI::IsMember({"veteran"}));
    CLI11_PARSE(app, argc, argv);

    try {
        if (std::filesystem::create_directories(folder.path))
            std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
        if (*addAccount) {
            AddAccount(folder);
        } else {
            Log::SetConsoleLevel(LogLevel::Info);
            Serve(folder, options, endsWithWindows);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "glintrove-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace glintrove::backend

int main(int argc, char** argv) {
    return glintrove::backend::Main(argc, argv);
}
