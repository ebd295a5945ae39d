#pragma once

#include <string>
#include <string_view>

#include "bake/jobs/job.h"

namespace glintrove::bake {

class Baker;

/// The output with which a job puts a file into a bundle. The game loads it by its name without the extension.
Output BundleAsset(std::string_view bundle, std::string_view file, std::string bytes);

/// The same for a bundle that is published once per texture variant, as "<bundle>.atc" and "<bundle>.pvrtc".
Output VariantBundleAsset(std::string_view bundle, std::string_view file, std::string bytes);

/// The files of `bundles/<bundle>/`: SVG files become pictures, and the others go in as they are.
Jobs PlanLooseAssets(const std::filesystem::path& content);

/// Packs the assets of all jobs run so far into `bundles/`, and writes the manifest there.
void PackBundles(Baker& baker);

}  // namespace glintrove::bake
