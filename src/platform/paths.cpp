/*
 * Derives the program's folders from the running executable and the environment.
 */
#include "platform/paths.h"

#include <cstdlib>

namespace glintrove {

std::string_view ProgramVersion() {
    return GLINTROVE_VERSION;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path ContentFolder() {
    // A program in /a/build/bin finds its content in /a/content.
    return ProgramFolder().parent_path().parent_path() / "content";
}

std::filesystem::path DefaultHomeFolder() {
    // An empty or relative value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "glintrove";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/glintrove";
}

}  // namespace glintrove
