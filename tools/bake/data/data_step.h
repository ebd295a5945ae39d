#pragma once

#include "bake/jobs/job.h"

namespace glintrove::bake {

/// The server's texts and tables, the client's configuration, and the shipped database with the English texts.
Jobs PlanData(const std::filesystem::path& content);

}  // namespace glintrove::bake
