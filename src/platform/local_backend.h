#pragma once

#include <optional>

#include "platform/backend_folder.h"
#include "platform/file_lock.h"

namespace glintrove {

/// A game's share in the backend of this machine. The first game starts it, and it ends soon after the last has gone.
class LocalBackend {
public:
    /// Returns once the backend serves. Throws, with a message for the player, when it cannot be started.
    explicit LocalBackend(const std::filesystem::path& dataFolder);

    std::filesystem::path SettingsFile() const { return folder.SettingsFile(); }

private:
    BackendFolder folder;
    std::optional<FileLock> share;
};

}  // namespace glintrove
