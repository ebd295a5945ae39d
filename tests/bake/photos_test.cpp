/*
 * A small scene sheet is composed over a plain backdrop into a photo with its pieces, and the
 * result is checked pixel by pixel. A sheet that is broken, or too poor to make a photo, must
 * throw with a message that says why.
 */
#include <gmock/gmock.h>

#include "bake/photos/photo.h"

namespace glintrove::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string BACKDROP = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024">
    <rect class="grass" width="1024" height="1024" fill="#8c6"/></svg>)";

Photo PhotoOf(const std::string& lines) {
    return ComposePhoto(BACKDROP, ParseSceneSheet("zone field ground 55 64-80 50,100 890,100 890,840 50,840\n"
                                                  "field: 🐄 🍄 🚜 🌻 🦆 🍎\nphoto test_01\n" +
                                                  lines)
                                      .at(0));
}

TEST(Photos, PiecesLieApartInsideTheFrameAndJoinThePhotoWithoutASeam) {
    const Photo photo = PhotoOf("mirror");
    const Bitmap shown = photo.picture.Crop(PHOTO_FRAME);
    // Serves as a map of the frame: an alpha of 1 marks a pixel that some piece covers already.
    Bitmap taken(shown.width, shown.height);
    for (const auto& [difficulty, cell, patch] : photo.pieces) {
        ASSERT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= shown.width &&
                    cell.y + cell.height <= shown.height);
        int changed = 0;
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                // Marks the pixel and checks that it was free, so two pieces that share even one
                // pixel fail.
                ASSERT_EQ(std::exchange(taken.At(cell.x + x, cell.y + y).a, 1), 0);
                Pixel laid = patch.At(x, y);
                // The order matters: the first exchange makes the alpha 255, so the comparison
                // after it is of colours alone. A patch pixel that is not opaque must have the
                // photo's colour, or a seam would show at the edge.
                const bool isOpaque = std::exchange(laid.a, 255) == 255,
                           isSame = laid == shown.At(cell.x + x, cell.y + y);
                ASSERT_TRUE(isOpaque || isSame);
                changed += !isSame;
            }
        }
        // More than a square of 20 by 20 pixels must differ, so that the change can be seen.
        EXPECT_GT(changed, 400);
    }
    for (const DIFFICULTY grade : {DIFFICULTY::EASY, DIFFICULTY::NORMAL, DIFFICULTY::HARD}) {
        EXPECT_GE(std::ranges::count(photo.pieces, grade, &Piece::difficulty), 4);
    }
    // Composing the same sheet again gives the same pixels.
    EXPECT_EQ(PhotoOf("mirror").picture.pixels, photo.picture.pixels);
}

TEST(Photos, ABrokenOrPoorSceneSaysWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"meadow: 🐄", "line 4: there is no zone meadow:"},
        {"zone pond water 3 60 1,1 2,2", "line 4: \"60\" is not two numbers"},
        {"paint sky #00f", "no class \"sky\""},
        {"zone field ground 30 64-80 50,100 890,100 890,840 50,840\nfield: 🐄 🍄 🚜 🌻", "a photo needs 40"},
        {"field: 🐜*.2", "too few props show a change plainly"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { PhotoOf(test.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace glintrove::bake
