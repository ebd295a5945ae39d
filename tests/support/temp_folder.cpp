#include "support/temp_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/digest.h"

namespace glintrove {

namespace {

/// Where the tests keep their files: in memory where the machine has room for them, unless told otherwise, so that
/// what they time is the program and not the disk. On some machines the disk takes a tenth of a second to make a
/// write lasting, and the store waits for that on every batch of writes.
std::filesystem::path TempRoot() {
    static const std::filesystem::path root = [] {
        constexpr std::uintmax_t ROOM = std::uintmax_t{4} << 30;
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(memory, error) &&
            std::filesystem::space(memory, error).available >= ROOM && !error)
            return memory;
        return std::filesystem::temp_directory_path();
    }();
    return root;
}

}  // namespace

TempFolder::TempFolder() : path(TempRoot() / ("glintrove-" + RandomHex(8))) {
    std::filesystem::create_directory(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace glintrove
