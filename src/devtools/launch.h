#pragma once

#include <filesystem>
#include <string>

namespace glintrove {

// What the game's program and the driver both do before their first frame. They throw with a line for the player.

/// Makes the folder and starts the log in it.
void PrepareHome(const std::filesystem::path& home);

/// Starts the game in the running engine, with the developer tools when they were asked for.
/// With `account`, given as "ID:TOKEN", the device is signed in to that account first.
void LaunchGame(const std::filesystem::path& settingsFile, const std::string& account = {});

}  // namespace glintrove
