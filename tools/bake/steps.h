#pragma once

#include <filesystem>

namespace glintrove::bake {

class Baker;

/// Bakes everything in the content folder. What went wrong is left in the baker's errors.
void BakeContent(Baker& baker, const std::filesystem::path& content);

/// Draws the contact sheets.
void BakeSheets(Baker& baker, const std::filesystem::path& content);

}  // namespace glintrove::bake
