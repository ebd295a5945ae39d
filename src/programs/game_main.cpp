/*
 * Starts the game in a window. It works out the player's folder, opens the window, starts a local
 * backend unless a settings file was given, and then builds the engine and launches the game into
 * it. The window's loop drives the engine until it returns. Everything after the parsing runs
 * inside RunProgram, so a thrown error ends in one line and an exit code.
 */
#include <random>

#include "devtools/launch.h"
#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "platform/files.h"
#include "platform/local_backend.h"
#include "platform/memory.h"
#include "programs/command_line.h"
#include "ui/kit/theme.h"

using namespace glintrove;

int main(int argc, char** argv) {
    SetUpAllocator();  // Before the window's renderer starts its threads.
    std::filesystem::path home = DefaultHomeFolder(), settings;
    std::string profile;
    bool isDeveloperMode = false;

    CLI::App app("A spot-the-difference game. F11 or Alt+Enter: full screen. Escape: back.", "glintrove");
    app.add_option("--home", home, "The folder for the player's files")->type_name("DIR")->capture_default_str();
    app.add_option("--profile", profile, "Play as a second player on this machine")->type_name("NAME");
    app.add_option("--settings", settings, "Use the backend that wrote this file, not the local one")
        ->type_name("FILE");
    app.add_flag("--dev", isDeveloperMode, "Add the developer tools");

    // The body captures by reference and runs after the parsing, so it sees the values from the
    // command line.
    return RunProgram(app, argc, argv, [&] {
        if (!profile.empty() && !IsPlainFileName(profile))
            throw std::runtime_error("a profile's name cannot be a path");
        // With the home folder /h, the profile "two" plays in /h/profiles/two, and no profile
        // plays in /h itself.
        const std::filesystem::path playerHome = profile.empty() ? home : home / "profiles" / profile;
        PrepareHome(playerHome);
        Window window(profile.empty() ? "Glintrove" : "Glintrove (" + profile + ")");
        window.Fill(Theme::CREAM);  // The ground on which the first logo fades in.

        // Declared before the engine and so destroyed after it: the local backend lasts as long as
        // the engine does.
        std::optional<LocalBackend> backend;
        // The backend lies under `home`, not `playerHome`, so all profiles of one home folder
        // share its folder. From here on, `settings` is set in either case.
        if (settings.empty()) settings = backend.emplace(home / "backend").SettingsFile();

        // A fresh seed at each start, so the random numbers differ from one run to the next.
        Engine engine(
            {.homeFolder = playerHome, .randomSeed = std::random_device()(), .isDeveloperMode = isDeveloperMode});
        Shared<AudioOutput>().Open();
        LaunchGame(settings);
        if (const Sprite icon = Sprite::Named("kit/app_icon")) window.SetIcon(icon.texture->Pixels());
        engine.Frame();  // Loads the scene, so that the next picture is the logo's.
        window.Run(engine);
    });
}
