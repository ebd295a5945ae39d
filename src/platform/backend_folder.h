#pragma once

#include <filesystem>
#include <memory>

#include "platform/process.h"

namespace glintrove {

/// A backend's data folder: the files through which it and the games on its machine find each other.
struct BackendFolder {
    std::filesystem::path path;

    std::filesystem::path SettingsFile() const { return path / "client-settings.json"; }
    std::filesystem::path DatabaseFile() const { return path / "backend.db"; }
    /// Optional: a positive number. Raising it before a start makes every running game reload its data.
    std::filesystem::path DataVersionFile() const { return path / "data-version"; }
    std::filesystem::path LogFile() const { return path / "backend.log"; }

    /// Held by a backend from its start, and from when its settings file is good.
    std::filesystem::path OwnerLock() const { return path / "owner.lock"; }
    std::filesystem::path ServingLock() const { return path / "serving.lock"; }
    /// Shared by the games that use it, and held by one of them while it starts the backend.
    std::filesystem::path WindowsLock() const { return path / "windows.lock"; }
    std::filesystem::path StarterLock() const { return path / "starter.lock"; }

    bool IsServed() const;

    /// Starts glintrove-backend on this folder and waits until it serves; it ends once nobody holds `WindowsLock`.
    /// Throws, quoting its log, when it does not start.
    std::unique_ptr<Process> StartBackend() const;
};

}  // namespace glintrove
