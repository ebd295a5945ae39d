/*
 * Collects jobs from the planners into one list and runs them on the baker, whose error list
 * decides whether the later stages of a full bake go ahead.
 */
#include "bake/steps.h"

#include "bake/art/art_step.h"
#include "bake/bundles/bundle_step.h"
#include "bake/cast/cast_step.h"
#include "bake/data/data_step.h"
#include "bake/data/table_step.h"
#include "bake/jobs/baker.h"
#include "bake/photos/photo_step.h"
#include "bake/sound/sound_step.h"

namespace glintrove::bake {
namespace {

using Step = Jobs (*)(const std::filesystem::path& content);

Jobs Plan(std::initializer_list<Step> steps, const std::filesystem::path& content) {
    Jobs jobs;
    for (const Step step : steps) {
        // Moving is fine because the loop keeps the returned temporary list alive until it ends.
        for (Job& job : step(content)) jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace

void BakeContent(Baker& baker, const std::filesystem::path& content) {
    baker.Run(Plan({PlanPhotos, PlanSounds, PlanCast, PlanArt, PlanData, PlanLooseAssets}, content));
    if (baker.Errors().empty() && std::filesystem::exists(content / "tables/setting.json"))
        baker.Run({PlanTableCheck(baker)});
    // Asks again, since the table check may have added errors after the first test.
    if (baker.Errors().empty()) PackBundles(baker);
    // Reached even when errors skipped the packing.
    baker.Finish();
}

void BakeSheets(Baker& baker, const std::filesystem::path& content) {
    baker.Run(Plan({PlanArtSheets, PlanCastSheets, PlanPhotoSheets}, content));
}

}  // namespace glintrove::bake
