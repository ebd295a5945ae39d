/*
 * Plans a job that writes no file and exists to fail when the baked tables have problems. It must
 * be planned after the run that bakes the staging and server files, since `OutputsIn` knows
 * finished jobs alone.
 */
#include "bake/data/table_step.h"

#include <nlohmann/json.hpp>

#include "backend/api/table_check.h"
#include "bake/jobs/baker.h"
#include "bake/jobs/sources.h"

namespace glintrove::bake {

Job PlanTableCheck(const Baker& baker) {
    constexpr std::string_view PHOTO_DATA = "_data";
    backend::KnownContent known;
    for (const auto& [path, digest] : baker.OutputsIn("staging")) {
        const std::string asset = std::filesystem::path(path).stem();
        if (path.starts_with("banners/")) known.banners.insert(asset);
        // "lake_data" is recorded as the photo "lake".
        if (asset.ends_with(PHOTO_DATA)) known.photos.insert(asset.substr(0, asset.size() - PHOTO_DATA.size()));
    }
    const std::filesystem::path server = baker.OutputFolder() / "server";
    // The digests of the server's files take the place of inputs, so a changed table or text
    // redoes the check.
    return {.name = "tables",
            .code = {"data"},
            .parameters = nlohmann::json{baker.OutputsIn("server"), known.photos, known.banners}.dump(),
            .make = [server, known]() mutable {
                // Keys go into the job's own copy of `known`, hence the `mutable` lambda.
                for (const auto texts = ReadJsonSource(server / "texts/en.json"); const auto& text : texts.items())
                    known.textKeys.insert(text.key());
                const std::vector<std::string> problems = backend::CheckTables(server / "tables", known);
                if (!problems.empty()) Fail("{}", fmt::join(problems, "\n"));
                return std::vector<Output>{};
            }};
}

}  // namespace glintrove::bake
