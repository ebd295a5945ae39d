#pragma once

#include <filesystem>

namespace glintrove {

/// What the game may know and ask of the program that runs it. Reached as `Shared<Application>()`.
struct Application {
    /// The player's own writable folder: preferences, database, caches, log.
    std::filesystem::path homeFolder;
    /// Whether the developer tools were asked for.
    bool isDeveloperMode = false;
    bool isPaused = false;
    bool isFocused = true;
    /// Set it to end the program after this frame.
    bool isQuitRequested = false;
};

}  // namespace glintrove
