#pragma once

#include <filesystem>

namespace glintrove {

// The benchmark program's other part: the game in a window, in a process of its own. Each prints a figure a line.

/// In the lobby, minimised, and in a match, of which it leaves in `pictures` what the bare program needs to draw it.
int RunWholeGame(const std::filesystem::path& pictures);
/// Over 25 matches against the computer.
int RunManyMatches();

}  // namespace glintrove
