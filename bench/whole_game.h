#pragma once

#include <filesystem>

namespace glintrove {

/// The benchmark program's other part: the game in a window, in a process of its own, in the lobby, in a match and
/// minimised. It prints a figure a line, and leaves in `pictures` what the bare program needs to draw the same match.
int RunWholeGame(const std::filesystem::path& pictures);
/// Another: the game in a window in the lobby, minimised through the window manager. It prints the share of a core
/// that it takes then.
int RunMinimised();
/// Another: the game in a window, through 25 matches against the computer played by pointer, every frame shown, back
/// in the lobby after each. It prints the resident memory before the first, after the 5th and after the 25th, and the
/// growth between the last two.
int RunManyMatches();

}  // namespace glintrove
