#pragma once

#include "bake/jobs/job.h"

namespace glintrove::bake {

/// The built-in sprites and their index from `art/` (SVG files and `icons.txt`), and the fonts.
Jobs PlanArt(const std::filesystem::path& content);

/// One contact sheet for each folder of `art/`, and one of the icons.
Jobs PlanArtSheets(const std::filesystem::path& content);

}  // namespace glintrove::bake
