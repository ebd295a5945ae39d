/*
 * Gathers assets into bundles in two stages. Jobs name their outputs through BundleAsset or
 * VariantBundleAsset, which place them in a staging folder per bundle; PackBundles then zips those
 * folders and lists the archives with their digests. It plans from outputs that the baker already
 * holds, so it has to run after the jobs that supply assets.
 */
#include "bake/bundles/bundle_step.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>

#include "bake/graphics/svg.h"
#include "bake/jobs/baker.h"
#include "bake/jobs/sources.h"
#include "platform/zip.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

/// Holds a folder of assets for each bundle until they are packed.
constexpr const char* STAGING = "staging";
constexpr const char* VARIANT_MARK = ".variants";
constexpr std::array TEXTURE_VARIANTS = {"atc", "pvrtc"};

// The folder that directly holds the file names the bundle. JSON is parsed and written out again
// in compact form, so its layout is not kept.
Output LooseAsset(const fs::path& file) {
    const std::string bundle = file.parent_path().filename().string();
    if (file.extension() == ".svg") {
        Bitmap picture = RenderSvg(ReadSource(file));
        picture.BleedEdges();
        return BundleAsset(bundle, file.stem().string() + ".png", EncodePng(picture));
    }
    return BundleAsset(bundle, file.filename().string(),
                       file.extension() == ".json" ? ReadJsonSource(file).dump() : ReadSource(file));
}

std::vector<Output> Pack(const fs::path& folder, const Digests& assets) {
    std::vector<ZipEntry> entries;
    for (const auto& [file, digest] : assets) entries.push_back({file, ReadSource(folder / file)});
    const std::string archive = PackZip(entries);
    // The staging folder "toys.variants" gives bundles/toys.atc and bundles/toys.pvrtc with
    // identical bytes, while "toys" gives the one archive bundles/toys.
    if (folder.extension() != VARIANT_MARK) return {{"bundles/" + folder.filename().string(), archive}};

    std::vector<Output> variants;
    variants.reserve(TEXTURE_VARIANTS.size());
    for (const char* variant : TEXTURE_VARIANTS)
        variants.push_back({fmt::format("bundles/{}.{}", folder.stem().string(), variant), archive});
    return variants;
}

Jobs PlanArchives(const Baker& baker) {
    std::map<std::string, Digests> bundles;
    for (const auto& [path, digest] : baker.OutputsIn(STAGING)) {
        // "toys/ball.png" becomes the file "ball.png" of the bundle "toys"; later slashes stay in
        // the file name.
        const size_t slash = path.find('/');
        bundles[path.substr(0, slash)][path.substr(slash + 1)] = digest;
    }
    Jobs jobs;
    for (const auto& bundle : bundles) {
        const fs::path folder = baker.OutputFolder() / STAGING / bundle.first;
        // The staged assets are not declared as inputs; their digests in the parameters tie the
        // job to their content. The lambda holds copies, since it must not refer to the local map
        // after this function returns.
        jobs.push_back({.name = "bundle " + bundle.first,
                        .code = {"bundles"},
                        .parameters = nlohmann::json(bundle.second).dump(),
                        .make = [=] { return Pack(folder, bundle.second); }});
    }
    return jobs;
}

// The manifest's text is built while planning and serves as the parameters too, so a changed
// archive digest changes the job.
Job PlanManifest(const Baker& baker) {
    nlohmann::json bundles = nlohmann::json::object();
    for (const auto& [name, digest] : baker.OutputsIn("bundles"))
        bundles[name] = {{"sha256", digest}, {"dependencies", nlohmann::json::array()}};
    const std::string manifest = nlohmann::json{{"bundles", bundles}}.dump(1);
    return {.name = "bundle manifest", .parameters = manifest, .make = [=] {
                return std::vector<Output>{{"bundles/manifest.json", manifest}};
            }};
}

}  // namespace

Output BundleAsset(std::string_view bundle, std::string_view file, std::string bytes) {
    return {fmt::format("{}/{}/{}", STAGING, bundle, file), std::move(bytes)};
}

Output VariantBundleAsset(std::string_view bundle, std::string_view file, std::string bytes) {
    return BundleAsset(fmt::format("{}{}", bundle, VARIANT_MARK), file, std::move(bytes));
}

Jobs PlanLooseAssets(const fs::path& content) {
    Jobs jobs;
    for (const fs::path& file : FindSources(content / "bundles")) {
        jobs.push_back(
            {.name = PathBelow(content, file), .code = {"bundles", "graphics"}, .inputs = {file}, .make = [=] {
                 return std::vector{LooseAsset(file)};
             }});
    }
    return jobs;
}

void PackBundles(Baker& baker) {
    baker.Run(PlanArchives(baker));
    // Planning the manifest reads the archives' digests, so they must be packed first; after an
    // error no manifest is made.
    if (baker.Errors().empty()) baker.Run({PlanManifest(baker)});
}

}  // namespace glintrove::bake
