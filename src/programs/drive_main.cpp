/*
 * Runs the engine without a window as a loop over standard input: each line goes to
 * Driver::Execute, and its answer is written to standard output. The loop ends at the end of the
 * input or once the application asks to quit. Errors thrown on the way become an exit code in
 * RunProgram.
 */
#include <poll.h>
#include <unistd.h>

#include "devtools/drive/driver.h"
#include "devtools/launch.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "programs/command_line.h"

using namespace glintrove;

namespace {

// Lines that std::cin has already buffered are invisible to poll, so the buffer is asked first.
// The poll has a timeout of 0 and never waits. A closed pipe also counts as waiting, which lets
// getline find the end of the input.
bool IsInputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Options options;
    std::filesystem::path settings;
    std::string account;
    bool isRealTime = false;

    CLI::App app("The whole game without a window, driven by lines of JSON.", "glintrove-drive");
    app.add_option("--settings", settings, "A backend's client-settings.json")->type_name("FILE")->required();
    app.add_option("--home", options.homeFolder, "The folder for the player's files")->type_name("DIR")->required();
    app.add_option("--account", account, "Sign in to this account")->type_name("ID:TOKEN");
    app.add_option("--seed", options.randomSeed, "Of the game's random numbers")->type_name("N");
    app.add_flag("--realtime", isRealTime, "Run at the speed of play, also between commands");
    app.add_flag("--dev", options.isDeveloperMode, "Add the developer tools");

    return RunProgram(app, argc, argv, [&] {
        // Must come before the first read. It gives std::cin a buffer of its own, whose content
        // in_avail can report.
        std::ios::sync_with_stdio(false);
        PrepareHome(options.homeFolder);
        Engine engine(options);
        Driver driver(engine, isRealTime);
        LaunchGame(settings, account);

        for (std::string line; !Shared<Application>().isQuitRequested;) {
            while (isRealTime && !IsInputWaiting()) driver.Idle();
            // Without --realtime this blocks, and nothing calls Idle between commands.
            if (!std::getline(std::cin, line)) break;
            // The flush by std::endl matters: whoever sends the commands may wait for this answer
            // before sending the next.
            std::cout << driver.Execute(line) << std::endl;
        }
    });
}
