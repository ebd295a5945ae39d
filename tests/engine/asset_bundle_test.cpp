/*
 * Loads asset bundles from a local server and checks what is downloaded, kept and refused. The
 * manager reads a manifest in Initialize, and later requests take names, dependencies and hashes
 * from it, so publishing anew has no effect until Initialize runs again. A verified download is
 * kept in a cache folder under its hash. Loads through the manager are counted per bundle, while
 * Fetch asks for a single bundle directly.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_bundle_manager.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "support/bundle_server_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AssetBundleTest : public BundleServerTest {
protected:
    AssetBundleTest() {
        Publish({{"farm.atc", {{"Cow.txt", "wrong variant"}}},
                 {"farm.pvrtc", {{"Cow.txt", "moo"}}, "common"},
                 {"common", {{"a.txt", "a"}}}});
        // The variant is set before any load, because "farm" alone exists only as farm.atc and
        // farm.pvrtc.
        manager.activeVariants = {"pvrtc"};
        Run(manager.Initialize());
    }

    AssetBundleRequest Fetch(const std::string& bundle) {
        AssetBundleRequest request = manager.RequestFor(bundle).Send();
        EXPECT_TRUE(request.IsRunning());
        Await(request);
        return request;
    }

    AssetBundleManager& manager = Shared<AssetBundleManager>();
};

TEST_F(AssetBundleTest, LoadsAreCountedInTheActiveVariantAndWithTheirDependencies) {
    const AssetLoad cow = manager.LoadAssetAsync("Farm", "cow");
    const AssetLoad missing = manager.LoadAssetAsync("farm", "pig");
    Await(cow);
    EXPECT_EQ(missing.AsText(), std::nullopt);
    EXPECT_EQ(DownloadsOf("farm.pvrtc"), 1);

    // Two loads hold the bundle, the one for the missing asset included, so the first unload
    // leaves it in place. The second uses the full name and must reach the same count; it also
    // releases "common".
    manager.UnloadAssetBundle("farm");
    EXPECT_THAT(manager.LoadedBundleNames(), ElementsAre("common", "farm.pvrtc"));
    manager.UnloadAssetBundle("farm.pvrtc");
    EXPECT_THAT(manager.LoadedBundleNames(), IsEmpty());
    // The text stays readable after its bundle is unloaded.
    EXPECT_EQ(cow.AsText(), "moo");
}

TEST_F(AssetBundleTest, AVersionIsDownloadedOnceUnlessItsCopyIsDamaged) {
    Fetch("farm.pvrtc");
    EXPECT_EQ(Fetch("farm.pvrtc").Bundle()->LoadText("COW"), "moo");
    EXPECT_EQ(DownloadsOf("farm.pvrtc"), 1);

    // The path is taken before the next Publish, since the manifest then lists another hash.
    const auto copy = home / "bundle-cache" / manager.Manifest()->GetAssetBundleHash("farm.pvrtc");
    std::string bytes = ReadFile(copy).value();
    // The damage keeps the file's length, so only a look at the content can find it. If "moo" were
    // not stored as plain text, replace would throw.
    WriteFile(copy, bytes.replace(bytes.find("moo"), 3, "boo"));
    EXPECT_EQ(Fetch("farm.pvrtc").Bundle()->LoadText("cow"), "moo");
    EXPECT_EQ(DownloadsOf("farm.pvrtc"), 2);

    Publish({{"farm.pvrtc", {{"Cow.txt", "new"}}}});
    Run(manager.Initialize());
    EXPECT_EQ(Fetch("farm.pvrtc").Bundle()->LoadText("cow"), "new");
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(AssetBundleTest, ADownloadThatIsNotWhatTheManifestListsIsRefusedAndTriedAgain) {
    server.Answer("/common", {PackZip({{"a.txt", "forged"}})});
    EXPECT_THAT(Fetch("common").Error(), HasSubstr("hash"));
    const AssetLoad refused = manager.LoadAssetAsync("common", "a");
    Await(refused);
    EXPECT_EQ(refused.AsText(), std::nullopt);

    // A refused download must not be kept, or this correct answer would never be asked for.
    server.Answer("/common", {PackZip({{"a.txt", "a"}})});
    const AssetLoad again = manager.LoadAssetAsync("common", "a");
    Await(again);
    EXPECT_EQ(again.AsText(), "a");
}

TEST(AssetBundleManifest, RefusesWhatCouldBecomeAPathAndSurvivesARing) {
    const auto entry = [](const std::string& name, const std::string& hash, const std::string& dependency) {
        return fmt::format(R"("{}": {{"sha256": "{}", "dependencies": ["{}"]}})", name, hash, dependency);
    };
    const auto parse = [](const std::string& entries) {
        return AssetBundleManifest::Parse(R"({"bundles": {)" + entries + "}}");
    };
    const std::string hash = Sha256Hex("");
    // The hash names a file in the cache folder, so it must be a hash and nothing else. In the
    // next case the hash is well formed, which leaves the name as the only reason to refuse.
    EXPECT_FALSE(parse(entry("a", "../../preferences.json", "a")));
    EXPECT_FALSE(parse(entry("../a", hash, "a")));
    EXPECT_FALSE(AssetBundleManifest::Parse("<html>"));
    // The ring a, b, c, a must end, and "a" is not listed as a dependency of itself.
    EXPECT_THAT(parse(entry("a", hash, "b") + "," + entry("b", hash, "c") + "," + entry("c", hash, "a"))
                    ->GetAllDependencies("a"),
                ElementsAre("b", "c"));
}

}  // namespace
}  // namespace glintrove
