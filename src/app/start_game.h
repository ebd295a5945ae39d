#pragma once

namespace glintrove {

/// Gives the running engine the game's scenes and loads the first. The build settings have been loaded.
void StartGame();

}  // namespace glintrove
