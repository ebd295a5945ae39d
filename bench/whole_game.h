#pragma once

#include <filesystem>

namespace glintrove {

/// The benchmark program's other part: the game in a window, in a process of its own, in the lobby, in a match and
/// minimised. It prints a figure a line, and leaves in `pictures` what the bare program needs to draw the same match.
int RunWholeGame(const std::filesystem::path& pictures);
/// Another: the game in a window in the lobby, minimised through the window manager. It prints the share of a core
/// that it takes then.
int RunMinimised();
/// Another: the game in a window, through 10 versus matches reached through the menus and played by pointer, every
/// frame shown, back in the lobby after each. It prints the resident memory before the first, the most at the end of a
/// match, after the 5th and after the last, the growth between the last two, the backend's resident memory at those two
/// points and its growth between them, and the share of a core that the idle lobby then takes outside the software
/// renderer's threads. It leaves in `pictures` what the bare program needs to draw the first match.
int RunManyMatches(const std::filesystem::path& pictures);

}  // namespace glintrove
