#pragma once

#include <filesystem>

#include "backend/api/game_api.h"

namespace glintrove::backend {

/// The server's secrets and its certificate. Made on the first start, and kept in files that only the owner can read.
struct Identity {
    /// `host` is the address at which clients reach the server. For a new one the certificate is issued again;
    /// the key, and with it the pin, stays. Throws when a file is damaged or cannot be written.
    Identity(const std::filesystem::path& folder, const std::string& host);

    std::filesystem::path keyFile;
    std::filesystem::path certificateFile;
    std::string certificatePem;
    std::string pin;
    SigningValues signing;
};

}  // namespace glintrove::backend
