#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glintrove {

/// Keeps secrets by name, each in a file of its own that only the user can read.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path directory) : folder(std::move(directory)) {}

    /// Nothing when the secret is missing or empty.
    std::optional<std::string> Get(const std::string& name) const;
    bool Set(const std::string& name, const std::string& secret);
    void Delete(const std::string& name);

    /// The kept secret; `fresh` becomes it when there is none yet.
    std::string GetOrCreate(const std::string& name, const std::string& fresh);

private:
    std::filesystem::path folder;
};

}  // namespace glintrove
