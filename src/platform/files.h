#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glintrove {

/// Bytes travel in `std::string` throughout the project. Returns nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes beside `file` and renames, so that a reader finds the old content or the new, never a part.
/// Creates missing folders. On failure it logs why, keeps the old content and returns false.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// Whether a name from outside can be appended to a folder without leaving it: not empty, "." or "..", and
/// without separators or control characters.
bool IsPlainFileName(std::string_view name);

/// The same for a name that may have sub-folders, separated by "/".
bool IsPlainRelativePath(std::string_view path);

}  // namespace glintrove
