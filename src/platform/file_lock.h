#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace glintrove {

/// A lock that processes take on a file. It is let go with this object, or when the process dies.
class FileLock {
public:
    enum class Kind { Shared, Exclusive };

    /// Both create the file if need be, and throw when they cannot.
    static FileLock Wait(const std::filesystem::path& file, Kind kind);
    static std::optional<FileLock> Try(const std::filesystem::path& file, Kind kind);

    FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    explicit FileLock(const std::filesystem::path& file);

    int descriptor;
};

}  // namespace glintrove
