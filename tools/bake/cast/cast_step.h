#pragma once

#include "bake/jobs/job.h"

namespace glintrove::bake {

/// The bundle "character_list" from `cast/`: each Wumble's skeleton and backdrops, the pictures of each of
/// its outfits, and the asset "CharacterList".
Jobs PlanCast(const std::filesystem::path& content);

/// A sheet of every character and mood, and one of the pictures made from them.
Jobs PlanCastSheets(const std::filesystem::path& content);

}  // namespace glintrove::bake
