/*
 * Runs each fuzz target over its own seeds and then over the files kept for it, expecting that
 * nothing is thrown.
 */
#include <gtest/gtest.h>

#include "fuzz/fuzz_target.h"
#include "platform/files.h"

namespace glintrove {
namespace {

TEST(Fuzz, SeedsAndInputsThatOnceBrokeATargetAreHarmless) {
    for (const auto& [name, create] : AllFuzzTargets()) {
        const std::unique_ptr<FuzzTarget> target = create();
        for (const std::string& seed : target->Seeds()) EXPECT_NO_THROW(target->Run(seed)) << name;

        // With an error code to fill, a folder that does not exist gives an empty loop instead of
        // an exception.
        std::error_code noneKept;
        for (const auto& file : std::filesystem::directory_iterator(KEPT_FUZZ_INPUTS "/" + name, noneKept)) {
            EXPECT_NO_THROW(target->Run(ReadFile(file).value())) << file;
        }
    }
}

}  // namespace
}  // namespace glintrove
