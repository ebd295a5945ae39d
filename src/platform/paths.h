#pragma once

#include <filesystem>
#include <string_view>

namespace glintrove {

/// The version of this build, such as "1.0.0".
std::string_view ProgramVersion();

/// The folder of the running program, where its sister programs lie too.
std::filesystem::path ProgramFolder();

/// What the bake wrote: "resources", "bundles" and "server".
std::filesystem::path ContentFolder();

/// Where a player's files go unless told otherwise: "glintrove" in the XDG data folder.
std::filesystem::path DefaultHomeFolder();

}  // namespace glintrove
