#pragma once

#include "bake/jobs/job.h"

namespace glintrove::bake {

/// The photos of `photos/` with their pieces and thumbnails, a bundle for each map, and the channel setting.
Jobs PlanPhotos(const std::filesystem::path& content);

/// A contact sheet for each backdrop, with the pieces outlined.
Jobs PlanPhotoSheets(const std::filesystem::path& content);

/// The names of all photos, in order.
std::vector<std::string> PhotoNames(const std::filesystem::path& content);

}  // namespace glintrove::bake
