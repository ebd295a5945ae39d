#pragma once

#include "bake/jobs/job.h"

namespace glintrove::bake {

class Baker;

/// Checks the baked game tables against each other, and against the texts, photos and banners baked before.
Job PlanTableCheck(const Baker& baker);

}  // namespace glintrove::bake
