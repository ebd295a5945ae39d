#include "support/temp_folder.h"

#include "platform/digest.h"

namespace glintrove {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / ("glintrove-" + RandomHex(8))) {
    std::filesystem::create_directory(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace glintrove
