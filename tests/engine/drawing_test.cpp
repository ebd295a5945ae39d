/*
 * Checks what the renderer really shows by painting into a bitmap and reading its pixels, and
 * checks text through the layouts and glyph sprites that painting uses. Canvas points count from
 * the middle with y upwards, and a bitmap's row 0 is the bottom one. Most pixel tests build a
 * small tree of nodes, let frames pass where text or layout needs them, capture, and destroy the
 * tree so that the next picture starts clear. Other tests read the draw list instead, to count
 * batches rather than compare colours.
 */
#include <gmock/gmock.h>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/window/letterbox.h"
#include "support/engine_test.h"
#include "support/expected_errors.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1};

class Drawing : public EngineTest {
protected:
    /// The colours at canvas points, with `node` alone on the canvas.
    static std::vector<Pixel> Look(Node node, const std::vector<Vec2>& points) {
        Object& root = Instantiate(node);
        // A tenth of the canvas's size is enough for plain areas. The point (-200, -200) is read
        // at pixel (76, 34).
        const Bitmap shot = Painter::Capture(192, 108);
        // Without this the node would still lie on the canvas in the next look of the same test.
        root.DestroyNow();
        std::vector<Pixel> seen;
        for (const Vec2& point : points) {
            const glm::ivec2 pixel = CanvasToScreen(point) / 10.0F;
            seen.push_back(shot.At(pixel.x, pixel.y));
        }
        return seen;
    }

    // Matches exactly two points, in the order in which they were given to Look.
    static auto Are(Color first, Color second) { return testing::ElementsAre(Pixel::From(first), Pixel::From(second)); }

    /// Red, but green in its bottom left quarter.
    static NodeOf<Image> Quartered() {
        Bitmap bitmap(8, 8, Pixel::From(RED));
        // Columns and rows 0 to 3 of eight, counted from the bottom left.
        for (int i = 0; i < 16; ++i) bitmap.At(i % 4, i / 4) = Pixel::From(GREEN);
        return Make<Image>().Set(&Image::sprite, Sprite::Of(bitmap)).Size(800);
    }
};

TEST_F(Drawing, ImagesAreUprightFlippedClippedFilledAndSliced) {
    const Vec2 lowLeft(-200, -200), lowRight(200, -200), highRight(200, 200);
    EXPECT_THAT(Look(Quartered(), {lowLeft, lowRight}), Are(GREEN, RED));
    EXPECT_THAT(Look(Quartered().Scale(-1, 1), {lowLeft, lowRight}), Are(RED, GREEN));
    // The mask is smaller than its child, so the point 200 away from the middle shows the empty
    // canvas.
    EXPECT_THAT(Look(Make<Mask>().Size(100).Add(Solid(RED).Size(900)), {{0, 0}, lowLeft}), Are(RED, BLACK));
    EXPECT_THAT(Look(Quartered().Set(&Image::fillAmount, 0.5F), {lowLeft, lowRight}), Are(GREEN, BLACK));
    // A fill of 0.3 sweeps 108 degrees clockwise from the top. The upper right point lies at 45
    // degrees, the lower right one at 135.
    EXPECT_THAT(Look(Quartered().Set(&Image::fill, Image::Fill::Clockwise).Set(&Image::fillAmount, 0.3F),
                     {highRight, lowRight}),
                Are(RED, BLACK));

    // Stretched plainly, the green would reach the middle and cover both points. With the borders
    // kept small, it covers the point 30 units inside the corner and ends before the one 200
    // inside.
    const auto sliced = Quartered().Do([](Image& image) {
        image.sprite.scale = 0.05F;
        image.sprite.border = {100, 100, 20, 20};
    });
    EXPECT_THAT(Look(sliced, {{-370, -370}, lowLeft}), Are(GREEN, RED));
}

TEST_F(Drawing, LaterSiblingsAndHigherRootsLieOnTop) {
    // Fill(400) leaves 400 units free on each side, so the green covers the middle and the white
    // still shows at x = 900.
    EXPECT_THAT(Look(Solid(RED).Add(Solid(WHITE), Solid(GREEN).Fill(400)), {{0, 0}, {900, 0}}), Are(GREEN, WHITE));
    // It is made before the green root and would lie under it but for its sorting order.
    Instantiate(Solid(RED).Fill(400).SortingOrder(1));
    EXPECT_THAT(Look(Solid(GREEN), {{0, 0}, {900, 0}}), Are(RED, GREEN));
}

TEST_F(Drawing, SpritesOfOneTextureShareABatch) {
    Instantiate(Group(Repeat(50, [](int) { return Picture("kit/disc"); })));
    DrawList list;
    Painter::PaintFrame(list, {0, 0, 1920, 1080});
    EXPECT_EQ(list.batches.size(), 1);
}

TEST_F(Drawing, APatchFilterChangesTheMiddleAndLeavesNoSeam) {
    // Noise is used because mirroring, swirling or averaging an even area would change nothing.
    Bitmap noise = ApplyFilter(Bitmap(40, 40, {0, 0, 0, 255}), PictureFilter::Noise);
    // A hue shift leaves grey as it is. Without red, any pixel that is not black has a colour to
    // shift.
    for (Pixel& pixel : noise.Pixels()) pixel.r = 0;
    for (auto filter : {PictureFilter::HueShift, PictureFilter::Negative, PictureFilter::Swirl, PictureFilter::Bulge,
                        PictureFilter::Mirror, PictureFilter::Mosaic}) {
        const Bitmap patch = ApplyFilter(noise, filter);
        EXPECT_NE(patch.Crop(10, 10, 20, 20).Pixels(), noise.Crop(10, 10, 20, 20).Pixels());
        // The patch is put back into a picture, so its border has to match what surrounds it; a
        // stretch of the edge row stands for that.
        EXPECT_EQ(patch.Crop(0, 0, 12, 1).Pixels(), noise.Crop(0, 0, 12, 1).Pixels());
    }
}

TEST_F(Drawing, BrokenPicturesAndMissingSpritesAreRefused) {
    const std::string png = Bitmap(3, 2, {1, 2, 3, 255}).EncodePng();
    EXPECT_EQ(Bitmap::Decode(png)->At(2, 1), (Pixel{1, 2, 3, 255}));
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Bitmap::Decode(""));

    // The expectation has to exist before the call that reports the error.
    const ExpectedError error("There is no sprite \"kit/none\"");
    EXPECT_FALSE(Sprite::Named("kit/none"));
}

TEST_F(Drawing, TextWrapsShrinksAndFallsBack) {
    const auto layOut = [](const std::string& text, Vec2 box, bool wraps) {
        return TextLayout::Of({text, Font::Named("main"), 40, 20, box, 0, wraps});
    };
    EXPECT_EQ(layOut("one two three\nfour", {170, 0}, true).lineCount, 3);
    // At size 40 four of the twelve characters fit into 170, which makes three lines although
    // there are no spaces to break at.
    EXPECT_EQ(layOut("找出兩張圖片的不同之處。", {170, 0}, true).lineCount, 3);
    // Four ideographs fit a line, but the last one does not stand alone with its full stop.
    const TextLayout widowed = layOut("一二三四五六七八九。", {170, 0}, true);
    // Filling the lines in turn would give 4, 4 and 2. The break moves one character down, so the
    // last line holds three.
    EXPECT_EQ(std::ranges::count(widowed.glyphs, widowed.glyphs.back().pen.y,
                                 [](const TextLayout::PlacedGlyph& placed) { return placed.pen.y; }),
              3);
    // The main font lacks this character, so the glyph must come from the fallback font.
    EXPECT_EQ(layOut("安", {}, false).glyphs.at(0).glyph.font, Font::Named("traditional"));

    // A single word that is too wide is made smaller, whether or not the text may wrap, and is not
    // broken while that is enough.
    for (const bool wraps : {false, true}) {
        const TextLayout squeezed = layOut("Extraordinary", {170, 0}, wraps);
        EXPECT_EQ(squeezed.lineCount, 1);
        EXPECT_LE(squeezed.size.x, 170);
    }
    // Even at the smallest size of 20 this word is far too wide, so it has to be broken inside.
    EXPECT_LE(layOut(std::string(200, 'm'), {170, 0}, true).size.x, 170);
}

TEST_F(Drawing, AnEmojiInANameIsDrawnInItsOwnColoursAtTheSizeOfTheTextAndInsideItsOutline) {
    // Each canvas unit is a pixel of the shot, and the label's colour is nothing like the emoji's yellow.
    const auto isYellow = [](const Pixel& pixel) { return pixel.r > 200 && pixel.g > 140 && pixel.b < 110; };
    for (const float size : {30.0F, 200.0F}) {
        for (const bool isOutlined : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (isOutlined ? " outlined" : " plain"));
            const Words name = Verbatim(Literal("é/😀"));
            Object& root = Instantiate(Solid(WHITE).Add(isOutlined ? Outlined(name, size, Theme::BLUE)
                                                                   : Text(name, size, Theme::INK)))
                               .GetObject();
            Frames(2);
            const Bitmap shot = Painter::Capture(1920, 1080);
            root.DestroyNow();

            // Starting with min at the far corner and max at zero lets the first yellow pixel set
            // both. If there is none, the rectangle stays empty and the assertion below stops the
            // test.
            Vec2 min = shot.Size(), max;
            for (int y = 0; y < shot.Height(); ++y) {
                for (int x = 0; x < shot.Width(); ++x) {
                    if (!isYellow(shot.At(x, y))) continue;
                    min = glm::min(min, Vec2(x, y));
                    // The upper edge lies one past the last pixel, so that width and height count
                    // pixels.
                    max = glm::max(max, Vec2(x + 1, y + 1));
                }
            }
            const Rect yellow = Rect::Between(min, max);
            ASSERT_FALSE(yellow.IsEmpty()) << "the emoji shows none of its colours";
            EXPECT_GT(yellow.x, 960) << "it stands right of the middle, after the letters";
            EXPECT_NEAR(yellow.height, size, size * 0.2F);
            EXPECT_NEAR(yellow.width, size, size * 0.2F);
            // Just right of its face: the outline when the letters have one, the white ground otherwise.
            const Pixel beside = shot.At(RoundToInt(yellow.x + yellow.width + size * 0.06F + 1),
                                         RoundToInt(yellow.y + yellow.height / 2));
            EXPECT_EQ(beside == Pixel::From(WHITE), !isOutlined) << int(beside.r) << " " << int(beside.b);
        }
    }
}

TEST_F(Drawing, OnlyWholeColourTagsAreMarkup) {
    const auto text = ParseRichText("a<color=#ff000080>b<color=green>c</color>d</color>e");
    ASSERT_EQ(text.size(), 5);
    // Closing the inner tag returns to the outer colour and not to none; its last byte, hex 80, is
    // an alpha of 128.
    EXPECT_EQ(text[3].color, Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(text[4].color, std::nullopt);
    // The colour value is incomplete, so the tag is ordinary text and stays. In the next case
    // Literal protects even whole tags.
    EXPECT_EQ(WithoutTags("1 < 2 <color=#12>"), "1 < 2 <color=#12>");
    EXPECT_EQ(WithoutTags(Literal("<</color><color=red>")), "<</color><color=red>");
}

TEST_F(Drawing, AnUnchangedLabelIsNotLaidOutAgain) {
    Label& label = Instantiate(Outlined(Verbatim("12")));
    // Painting is included, since a layout may be made as late as that.
    const auto show = [&] {
        Frames(2);
        Painter::Capture(16, 9);
        return label.LayoutCount();
    };
    const int first = show();
    // The same text again, or another colour, changes no glyph's place and so must not cost a
    // layout.
    label.text = "12";
    label.color = RED;
    EXPECT_EQ(show(), first);
    label.text = "13";
    EXPECT_EQ(show(), first + 1);
}

TEST_F(Drawing, AGlyphsOutlineCoversFullyOutToItsWidthAndFadesWithinAPixelBeyond) {
    constexpr int SIZE = 48;
    // A dot is smaller than the outline around it, a letter larger.
    for (const auto& [character, outline] : {std::pair{U'g', 5}, std::pair{U'.', 12}}) {
        const Font::Glyph glyph = Font::Named("main")->Find(character);
        const GlyphAtlas::Entry& plain = Shared<GlyphAtlas>().Get(glyph, SIZE, 0);
        const GlyphAtlas::Entry& outlined = Shared<GlyphAtlas>().Get(glyph, SIZE, outline);
        const auto alphaIn = [](const Sprite& sprite, int x, int y) {
            return sprite.texture->Pixels().At(RoundToInt(sprite.region.x) + x, RoundToInt(sprite.region.y) + y).a;
        };
        // Where the glyph is solid, in the outlined sprite's pixels.
        const glm::ivec2 shift = glm::round((plain.bounds.Min() - outlined.bounds.Min()) * float(SIZE));
        std::vector<Vec2> solid;
        for (int y = 0; y < plain.sprite.region.height; ++y) {
            for (int x = 0; x < plain.sprite.region.width; ++x) {
                if (alphaIn(plain.sprite, x, y) == 255) solid.push_back(Vec2(x, y) + Vec2(shift));
            }
        }
        // With no solid pixel the distances below would stay huge and nothing could be found
        // wrong.
        ASSERT_GT(solid.size(), 4U);

        int fading = 0, wrong = 0;
        for (int y = 0; y < outlined.sprite.region.height; ++y) {
            for (int x = 0; x < outlined.sprite.region.width; ++x) {
                float nearest = 1e9F;
                for (const Vec2& pixel : solid) nearest = std::min(nearest, glm::distance(pixel, Vec2(x, y)));
                const int alpha = alphaIn(outlined.sprite, x, y);
                // One pixel is allowed for the soft edge: with an outline of 5, whatever lies
                // within 4 pixels of the solid glyph must be opaque.
                wrong += nearest <= float(outline - 1) && alpha != 255;
                fading += alpha > 0 && alpha < 255;
            }
        }
        EXPECT_EQ(wrong, 0) << "'" << char(character) << "'";
        EXPECT_GT(fading, 0);
        // Nothing of it lies beyond its margin of one blank pixel.
        EXPECT_EQ(outlined.sprite.region.Size() - plain.sprite.region.Size(), Vec2(2 * outline));
    }
}

TEST_F(Drawing, ANewSceneLetsGoOfTheGlyphsOfTheSceneBeforeAndAKeptLabelStillReads) {
    World& world = Shared<World>();
    world.AddScene("Next",
                   [] { return std::vector<Node>{Text(Verbatim("Next"), 80, WHITE).Size(900, 200).At(0, -300)}; });
    Object& kept = Instantiate(Text(Verbatim("Kept"), 80, WHITE).Size(900, 200).At(0, 300)).GetObject();
    kept.KeepAcrossScenes();
    Instantiate(Text(Verbatim("Gone with the scene"), 120, WHITE).Size(1800, 200));
    // At the canvas's own size, where a glyph's pixel size is the text's size. The kept label lies in the band at the
    // top.
    const Bitmap keptBefore = Painter::Capture(1920, 1080).Crop(0, 700, 1920, 300);
    // A weak pointer watches the page without keeping it alive. The size of 120 is that of the
    // label that goes with the scene.
    const std::weak_ptr<Texture> page =
        Shared<GlyphAtlas>().Get(Font::Named("main")->Find(U'w'), 120, 0).sprite.texture;
    ASSERT_FALSE(page.expired());

    world.LoadScene("Next");
    Frames();
    const Bitmap after = Painter::Capture(1920, 1080);
    EXPECT_TRUE(page.expired());
    // The kept label's glyphs must be had again after the old page is gone, and look the same to
    // the byte. Comparing inside EXPECT_TRUE keeps the encoded pictures out of a failure's
    // message.
    EXPECT_TRUE(after.Crop(0, 700, 1920, 300).EncodePng() == keptBefore.EncodePng()) << "the kept label changed";
    EXPECT_FALSE(after.Crop(0, 100, 1920, 300).EncodePng() == Bitmap(1920, 300, Pixel::From(BLACK)).EncodePng())
        << "the new scene's label is not drawn";
}

TEST(Letterbox, KeepsTheCanvasInTheMiddleOfAnOddWindow) {
    // At a width of 960 the canvas is 540 high, and the remaining 460 are split into 230 above and
    // below. The window counts y downwards, so that corner is the canvas's top left.
    EXPECT_EQ(Letterbox({960, 1000}), (Rect{0, 230, 960, 540}));
    EXPECT_EQ(WindowToCanvas({0, 230}, {960, 1000}), Vec2(-960, 540));
}

TEST_F(Drawing, AnOpaquePictureOverTheWholeViewLeavesOutWhatLiesBeneathAndKeepsItsPicturesListed) {
    const Sprite beneath = Sprite::Of(Bitmap(4, 4, Pixel::From(GREEN)));
    struct Case {
        float grownBy = 0, alpha = 1, degrees = 0;
        bool isOpaque = true, hides = false;
    };
    // The picture beneath is only 100 wide and lies under the cover in all six cases. What decides
    // is whether the cover fills the whole view: one 100 units smaller or turned by 10 degrees
    // leaves parts of it open, and a translucent one lets things through.
    const std::vector<Case> cases = {
        {.hides = true},     {.grownBy = 100, .hides = true}, {.grownBy = -100}, {.alpha = 0.5F}, {.degrees = 10},
        {.isOpaque = false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        const Vec2 size = CANVAS.Size() + test.grownBy;
        Object& root =
            Instantiate(Group().Fill().Add(Make<Image>().Set(&Image::sprite, beneath).Size(100),
                                           Make<Image>()
                                               .Set(&Image::sprite, Sprite::Of(Bitmap(4, 4, Pixel::From(RED))))
                                               .Set(&Image::isOpaque, test.isOpaque)
                                               .Tint(RED.WithA(test.alpha))
                                               .Rotate(test.degrees)
                                               .Size(size.x, size.y),
                                           Make<Image>().Set(&Image::isSolid, true).Size(50)));
        Frames();
        DrawList list;
        Painter::PaintFrame(list, Rect::Between({}, {192, 108}));
        root.DestroyNow();
        // The plain square above is always drawn; the picture beneath only when it can be seen.
        EXPECT_EQ(list.batches.size(), test.hides ? 2U : 3U) << "case " << i;
        // A picture that is left out of the batches must still be named in the list.
        EXPECT_EQ(std::ranges::count(list.hidden, beneath.texture), test.hides ? 1 : 0) << "case " << i;
    }
}

TEST_F(Drawing, ANameTooWideForItsBoxEndsInAnEllipsisAfterWholeCharactersAndNothingOfItIsDrawnOutside) {
    const auto times = [](int count, std::string_view cluster) {
        std::string text;
        for (int i = 0; i < count; ++i) text += cluster;
        return text;
    };
    // Four people tied by zero-width joiners are seven code points but one visible character.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const auto layOut = [](const std::string& name) {
        return TextLayout::Of({.text = Literal(name),
                               .font = Font::Named("main"),
                               .fontSize = 40,
                               .minFontSize = 20,
                               .box = {240, 0},
                               .shortens = true});
    };
    const auto isEllipsis = [](const TextLayout::PlacedGlyph& placed) { return placed.glyph.character == U'\u2026'; };

    const TextLayout families = layOut(times(12, family));
    EXPECT_TRUE(families.isShortened);
    EXPECT_LE(families.size.x, 240);
    ASSERT_GE(families.glyphs.size(), 2);
    EXPECT_TRUE(isEllipsis(families.glyphs.back()));
    // Each family that is kept is one picture, never a part of one.
    for (size_t i = 0; i + 1 < families.glyphs.size(); ++i) EXPECT_EQ(families.glyphs[i].cluster, i);
    EXPECT_EQ(families.glyphs.size(), families.clusters.size());

    // One cluster thirty pictures wide goes whole, and what is left needs no shrinking.
    std::string joined = "\U0001F468";
    for (int i = 1; i < 30; ++i) joined += "\u200D\U0001F468";
    const TextLayout chain = layOut(joined);
    // The chain cannot be cut inside, so only the ellipsis remains, and that fits at the full size
    // of 40.
    ASSERT_EQ(chain.glyphs.size(), 1);
    EXPECT_TRUE(isEllipsis(chain.glyphs[0]));
    EXPECT_EQ(chain.fontSize, 40);

    // Right-to-left, the name keeps its start, on the right, and the ellipsis stands at its end, on the left.
    const TextLayout persian = layOut(times(8, "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627 "));
    EXPECT_TRUE(persian.isShortened);
    EXPECT_LE(persian.size.x, 240);
    const auto leftmost = std::ranges::min_element(persian.glyphs, {}, [](const auto& placed) { return placed.pen.x; });
    EXPECT_TRUE(isEllipsis(*leftmost));
    // The first cluster ends at the right edge of the layout, so it is the beginning of the name
    // that was kept.
    EXPECT_NEAR(persian.clusters.at(0).right, persian.size.x, 0.5F);

    EXPECT_FALSE(layOut("Ann").isShortened);
    // Twelve of these are too wide at size 40 but fit before the smallest size of 20 is reached.
    EXPECT_FALSE(layOut(times(12, "W")).isShortened) << "it shrinks before it shortens";

    // In a shot at the canvas's own size, where a canvas unit is a pixel, outline and all.
    const auto label = NameLabel(Outlined(Verbatim(Literal(times(12, family))), 60)).Size(300, 80);
    Object& root = Instantiate(Solid(WHITE).Add(label)).GetObject();
    Frames(2);
    const Bitmap shot = Painter::Capture(1920, 1080);
    root.DestroyNow();
    int left = shot.Width(), right = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            // Whatever is not plain white counts, so the outline is measured along with the
            // pictures.
            if (shot.At(x, y) == Pixel::From(WHITE)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    // The label is 300 wide and centred, which allows columns 810 to 1109; right lies one past the
    // last.
    EXPECT_GE(left, 960 - 150);
    EXPECT_LE(right, 960 + 150);
    EXPECT_GT(right - left, 200) << "it fills its box";
}

}  // namespace
}  // namespace glintrove
