#pragma once

#include "backend/api/database.h"

namespace glintrove::backend {

/// What it takes to sign in to an account.
struct Credentials {
    int64_t userId = 0;
    std::string token;
    std::string transferCode;
};

/// Adds an account for tests and demonstrations: past the tutorial, with funds, characters and cleared stages.
Credentials AddVeteran(Database& database, const Tables& tables, double now);

}  // namespace glintrove::backend
