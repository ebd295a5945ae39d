/*
 * Shares one path twice, before and after the picture exists, and follows the outcome through the
 * success and failure callbacks.
 */
#include <gmock/gmock.h>

#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "server/services/sharing_services.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using SharingTest = EngineTest;

TEST_F(SharingTest, APictureIsSavedAndAMissingOneIsReported) {
    std::vector<std::string> outcomes;
    const auto share = [&] {
        SharingServices::ShareImage(
            SocialNetworks::Microblog, home / "a.png", "Look", {Forever(), [&] { outcomes.emplace_back("shared"); }},
            {Forever(), [&](SocialNetworks, const std::string& reason) { outcomes.push_back(reason); }});
        Frames();
    };
    share();
    WriteFile(home / "a.png", Bitmap(3, 2).EncodePng());
    share();

    EXPECT_THAT(outcomes, testing::ElementsAre("File not found", "shared"));
    // Takes whichever entry comes first, which relies on the failed attempt having left nothing in
    // the folder. The iterator throws if the folder itself is absent.
    const auto saved = std::filesystem::directory_iterator(home / "shared")->path();
    EXPECT_EQ(Bitmap::Decode(*ReadFile(saved))->Width(), 3);
}

}  // namespace
}  // namespace glintrove
