/*
 * Stores each secret as one file, named after it, in a single folder; reading, replacing and
 * forgetting a secret are plain file operations.
 */
#include "platform/device/credential_store.h"

#include "platform/files.h"
#include "platform/log.h"

namespace glintrove {

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
    auto secret = ReadFile(folder / name);
    // An empty file counts as no secret, so `GetOrCreate` writes over it.
    if (!secret || secret->empty()) return std::nullopt;
    return secret;
}

bool CredentialStore::Set(const std::string& name, const std::string& secret) {
    return WriteFile(folder / name, secret, FileAccess::OwnerOnly);
}

void CredentialStore::Delete(const std::string& name) {
    // With an error code the removal does not throw, and a file that is already missing is no
    // error.
    std::error_code error;
    std::filesystem::remove(folder / name, error);
    if (error) Log::Warn("Cannot forget {}: {}", name, error.message());
}

std::string CredentialStore::GetOrCreate(const std::string& name, const std::string& fresh) {
    if (auto kept = Get(name)) return *kept;
    Set(name, fresh);
    return fresh;
}

}  // namespace glintrove
