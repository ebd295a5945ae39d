/*
 * Rubs a square picture of 200 pixels, centred at x 300, and counts the pixels that became clear.
 * The picture must work on its own copy, since the sprite it was given may be shown elsewhere too.
 */
#include "skills/obstructions/rubbable_picture.h"

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

class RubbablePictureTest : public EngineTest {
protected:
    /// 200 pixels square, which makes the finger's radius 8.
    RubbablePicture& Blot() {
        return Instantiate(Make<Image>().Set(&Image::sprite, paint).Size(200).At(300, 0).With<RubbablePicture>(5000));
    }

    static int ClearPixels(const Sprite& sprite) {
        return static_cast<int>(std::ranges::count(sprite.texture->Pixels().Pixels(), 0, &Pixel::a));
    }

    Sprite paint = Sprite::Of(Bitmap(200, 200, {255, 0, 0, 255}));
};

TEST_F(RubbablePictureTest, RubsOnlyItsOwnCopyAndNeverAcrossAnEdge) {
    RubbablePicture& blot = Blot();
    const Sprite& shown = blot.Get<Image>()->sprite;
    blot.Rub({199, 0});
    EXPECT_EQ(ClearPixels(shown), 0);

    // The lower left corner is pixel (0, 0). A radius of 8 clears (8, 0) but not (9, 0), and
    // nothing wraps round to the far side of a row.
    blot.Rub({200, -100});
    blot.Rub({399.9F, 99.9F});
    const Bitmap& pixels = shown.texture->Pixels();
    EXPECT_EQ(pixels.At(8, 0).a, 0);
    EXPECT_EQ(pixels.At(9, 0).a, 255);
    EXPECT_EQ(pixels.At(199, 1).a, 255);
    EXPECT_EQ(pixels.At(0, 198).a, 255);
    EXPECT_EQ(ClearPixels(paint), 0);
}

TEST_F(RubbablePictureTest, IsGoneWhenHalfAPercentIsLeftAlsoUpsideDown) {
    RubbablePicture& blot = Blot();
    blot.GetObject().localScale.y = -1;
    for (float y = -99; y < 100; y += 11) {
        for (float x = 201; x < 400; x += 11) {
            // Points 11 apart leave no gap: the farthest pixel is about 7.8 from one. The limit of
            // 39800 is 99.5 percent of 40000 pixels.
            blot.Rub({x, y});
            ASSERT_EQ(blot.IsRubbedOff(), ClearPixels(blot.Get<Image>()->sprite) >= 39800) << x << ' ' << y;
        }
    }
    EXPECT_TRUE(blot.IsRubbedOff());
}

}  // namespace
}  // namespace glintrove
