#pragma once

#include "bake/jobs/job.h"

namespace glintrove::bake {

/// The bundle "audios": every score of `sounds/*.score`, played on `sounds/instruments.txt`.
Jobs PlanSounds(const std::filesystem::path& content);

}  // namespace glintrove::bake
