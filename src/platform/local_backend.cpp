/*
 * Holds a shared lock for the object's life, then takes an exclusive turn to check and start the
 * backend, so games starting together don't both launch one.
 */
#include "platform/local_backend.h"

namespace glintrove {

LocalBackend::LocalBackend(const std::filesystem::path& dataFolder) : folder{dataFolder} {
    if (std::filesystem::create_directories(dataFolder))
        std::filesystem::permissions(dataFolder, std::filesystem::perms::owner_all);
    share = FileLock::Wait(folder.WindowsLock(), FileLock::Kind::Shared);
    const FileLock turn = FileLock::Wait(folder.StarterLock(), FileLock::Kind::Exclusive);
    if (!folder.IsServed()) folder.StartBackend()->Release();
}

}  // namespace glintrove
