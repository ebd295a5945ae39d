/*
 * The content build runs over a temporary content folder, and the tests look at which jobs were
 * redone, which files came out and which errors were listed. Each run makes a new Baker over the
 * same output folder, with digests that stand for the code of each area, so a test can change a
 * source, a digest or an output and see what follows. The bundle test hands its jobs to a Baker
 * itself, and the drawing test calls RenderSvg directly.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/bundles/bundle_step.h"
#include "bake/graphics/svg.h"
#include "bake/jobs/baker.h"
#include "bake/steps.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "support/temp_folder.h"

namespace glintrove::bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

std::string Svg(const std::string& attributes, const std::string& body) {
    // The view box is 40 by 20, and the attributes go on the root element, where the tests set
    // data-border and data-pivot.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" {}>{}</svg>)", attributes, body);
}

class BakeTest : public testing::Test {
protected:
    void Put(const std::string& path, const std::string& text) { WriteFile(content / path, text); }
    // A file that is absent reads as empty, so a comparison fails where an exception would break
    // the test off.
    std::string Baked(const std::string& path) { return ReadFile(output / path).value_or(""); }

    /// Returns the jobs that were redone.
    std::vector<std::string> Bake() {
        std::vector<std::string> redone;
        Baker baker(output.Path(), code, [&](std::string_view job, size_t, size_t) { redone.emplace_back(job); });
        BakeContent(baker, content.Path());
        // Replaced at each run, so the list tells of the last run only.
        errors = baker.Errors();
        return redone;
    }

    TempFolder content;
    TempFolder output;
    Digests code = {{"art", "1"}, {"bundles", "1"}, {"data", "1"}, {"graphics", "1"}};
    std::vector<std::string> errors;
};

TEST_F(BakeTest, RedoesOnlyWhatChanged) {
    Put("art/ui/a.svg", Svg("", ""));
    Put("art/ui/b.svg", Svg("", ""));
    Put("tables/level.json", "{}");
    // The first run may do jobs that have no source of their own, such as the sprite index, so the
    // three sources need only be among them.
    EXPECT_THAT(Bake(), IsSupersetOf({"art/ui/a.svg", "art/ui/b.svg", "tables/level.json"}));
    EXPECT_THAT(Bake(), IsEmpty());

    // The border is also listed in the index, so the index is redone along with the picture.
    Put("art/ui/a.svg", Svg(R"(data-border="1 2 3 4")", ""));
    EXPECT_THAT(Bake(), UnorderedElementsAre("art/ui/a.svg", "sprite index"));
    EXPECT_THAT(Baked("resources/art/index.json"), HasSubstr(R"("ui/a":{"border":[1.0,2.0,3.0,4.0])"));

    // New drawing code redoes both pictures but neither the table nor the index.
    code["graphics"] = "2";
    EXPECT_THAT(Bake(), UnorderedElementsAre("art/ui/a.svg", "art/ui/b.svg"));

    // An output that has gone missing is made again, though its source is unchanged.
    std::filesystem::remove(output / "server/tables/level.json");
    EXPECT_THAT(Bake(), ElementsAre("tables/level.json"));

    // A source that is gone has no job left to be redone, but the index drops it and its baked
    // picture is deleted.
    std::filesystem::remove(content / "art/ui/b.svg");
    EXPECT_THAT(Bake(), ElementsAre("sprite index"));
    EXPECT_FALSE(std::filesystem::exists(output / "resources/art/ui/b.png"));
}

TEST_F(BakeTest, ABrokenSourceIsNamedWithItsReasonUntilItIsMended) {
    struct Case {
        std::string file, text, reason;
    };
    // This sound file stays through all the cases: the key in twice.json clashes with it, and its
    // text must still come out at the end.
    Put("texts/common.json", R"({"ok": ["OK", "好", "好"]})");
    for (const Case& broken : std::vector<Case>{
             {"art/open.svg", "<svg>\n<g></svg>", "line 2"},
             {"art/pivot.svg", Svg(R"(data-pivot="1")", ""), "data-pivot"},
             {"art/word.svg", Svg("", R"(<image href="emoji:tree"/>)"), "not one emoji"},
             {"tables/cut.json", "{\"items\": [", "not JSON"},
             {"texts/short.json", R"({"no": ["No"]})", "one text each"},
             {"texts/twice.json", R"({"ok": ["OK", "好", "好"]})", "already in common.json"},
         }) {
        Put(broken.file, broken.text);
        Bake();
        // The second run finds nothing changed and must still list the error, so a failed job may
        // not count as done.
        Bake();
        const std::string name = std::filesystem::path(broken.file).filename();
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(name), HasSubstr(broken.reason))));
        // Taken away so that each case stands alone and the last run has no errors.
        std::filesystem::remove(content / broken.file);
    }
    Bake();
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(Baked("server/texts/zh-TW.json"), R"({"ok":"好"})");
}

TEST_F(BakeTest, TwoSourcesOfOneBakedFileAreRefused) {
    Put("bundles/flags/red.svg", Svg("", ""));
    // The drawing red.svg is baked to red.png, the very file that this source would give. The
    // clash is reported though the text is no picture.
    Put("bundles/flags/red.png", "not a picture either way");
    Bake();
    EXPECT_THAT(errors, Contains(HasSubstr("staging/flags/red.png is made by")));
}

TEST_F(BakeTest, TheManifestListsEveryVariantOfABundleWithItsDigest) {
    Baker baker(output.Path(), code);
    // The jobs are given as b, then a, while the archive must hold a.txt before b.txt, so the
    // order of the jobs does not show in it.
    baker.Run({{.name = "b", .make = [] { return std::vector{VariantBundleAsset("farm", "b.txt", "2")}; }},
               {.name = "a", .make = [] { return std::vector{VariantBundleAsset("farm", "a.txt", "1")}; }}});
    PackBundles(baker);

    const nlohmann::json listed = nlohmann::json::parse(Baked("bundles/manifest.json")).at("bundles");
    for (const std::string name : {"farm.atc", "farm.pvrtc"}) {
        const std::string archive = Baked("bundles/" + name);
        // The digest is taken over the archive's bytes as they lie in the output folder.
        EXPECT_EQ(listed.at(name).at("sha256"), Sha256Hex(archive));
        EXPECT_THAT(UnpackZip(archive).value(), ElementsAre(ZipEntry{"a.txt", "1"}, ZipEntry{"b.txt", "2"}));
    }
}

TEST(Svg, DrawsAtScaleWithStraightAlphaAndEmoji) {
    const Bitmap picture = RenderSvg(Svg("", R"(<rect width="20" height="20" fill="#f00" opacity="0.5"/>)"
                                             R"(<image href="emoji:🟦" x="20" width="20" height="20"/>)"),
                                     2);
    ASSERT_EQ(picture.width, 80);
    // Half opacity shows in the alpha alone. With premultiplied colour the red would be about 128
    // too.
    EXPECT_EQ(picture.At(10, 10), (Pixel{255, 0, 0, 128}));
    // At scale 2 the emoji covers 40 to 80 across and 0 to 40 down, so this is its middle. The
    // margin is loose because the exact blue is the emoji picture's own.
    EXPECT_GT(picture.At(60, 20).b, picture.At(60, 20).r + 100);
}

}  // namespace
}  // namespace glintrove::bake
