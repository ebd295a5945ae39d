/*
 * Plans one job for each score file, which plays and encodes all of that file's scores. A job
 * reads and parses the instruments itself, so jobs share no parsed data, and both files are listed
 * as its inputs.
 */
#include "bake/sound/sound_step.h"

#include "bake/bundles/bundle_step.h"
#include "bake/jobs/sources.h"
#include "bake/sound/ogg.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

Instruments ReadInstruments(const fs::path& file) {
    try {
        return ParseInstruments(ReadSource(file));
    } catch (const std::runtime_error& error) {
        Fail("{}: {}", file.filename().string(), error.what());
    }
}

std::vector<Output> BakeScores(const fs::path& file, const Instruments& instruments) {
    std::vector<Output> clips;
    for (const Score& score : ParseScores(ReadSource(file), instruments)) {
        // Named after the score, not the file, since a file may hold several.
        clips.push_back(BundleAsset("audios", score.name + ".ogg", EncodeOgg(Synthesize(score, instruments))));
    }
    return clips;
}

}  // namespace

Jobs PlanSounds(const fs::path& content) {
    const fs::path instruments = content / "sounds/instruments.txt";
    Jobs jobs;
    for (const fs::path& file : FindSources(content / "sounds", ".score")) {
        // The lambda holds copies of both paths, as it outlives this function.
        jobs.push_back(
            {.name = PathBelow(content, file), .code = {"sound"}, .inputs = {file, instruments}, .make = [=] {
                 return BakeScores(file, ReadInstruments(instruments));
             }});
    }
    return jobs;
}

}  // namespace glintrove::bake
