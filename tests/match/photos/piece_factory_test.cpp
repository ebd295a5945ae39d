/*
 * Builds photos from hand-made piece data and checks where taps find pieces, when a photo counts
 * as cleared, how released pictures come back and that filtered patches stand out. Pieces must be
 * added before the photo is built, because the factory reads them from `loaded` and picks them by
 * name. The photo is then shown on the board, whose left and right copies are both asked for hits.
 */
#include "match/photos/piece_factory.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "match/photos/hunting_photo_controller.h"
#include "match/photos/image_utility_helper.h"
#include "match/photos/photo_board.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using PieceData = PhotoData::PhotoPieceData;

class Pieces : public EngineTest {
protected:
    /// A piece of 400 by 400 units with its centre at `centre`, from the photo's.
    PieceData& AddPiece(const std::string& name, Vec2 centre) {
        PieceData& piece = loaded.data.answerPiecesData.emplace_back();
        piece.pieceName = name;
        // Positions are stored as shares of the photo, with 0.5 as its middle, so a centre of 0
        // becomes 0.5.
        piece.position = centre / PHOTO_DISPLAY_SIZE + 0.5F;
        // The piece takes the whole atlas, which is 400 by 400 below and so gives its size.
        piece.atlasRect = {0, 0, 1, 1};
        return piece;
    }

    void Build(PhotoSelection selection) {
        photo = &PieceFactory(board, std::move(selection)).BuildNextPhoto(loaded);
        board.ShowPhoto(*photo);
    }

    /// What a tap finds on the left and on the right copy.
    std::string At(Vec2 point) const {
        // One letter for each copy, left first, with a dash for no hit: "-T" is a hit on the right
        // copy only.
        std::string found;
        for (const auto& copy : {board.leftPhoto, board.rightPhoto}) {
            const HuntingPieceController* piece = photo->PieceAt(copy->GetObject().CanvasPosition() + point);
            found += piece ? piece->GetObject().name : "-";
        }
        return found;
    }

    PhotoBoard& board = Instantiate(Compose<PhotoBoard>());
    LoadedPhoto loaded{
        "", {}, std::make_shared<Texture>(Bitmap(1024, 1024)), std::make_shared<Texture>(Bitmap(400, 400))};
    Ref<HuntingPhotoController> photo;
};

TEST_F(Pieces, HitShapesLieWhereTheDataPutsThemOnBothCopiesAndTurnWithThePhoto) {
    PieceData& circle = AddPiece("C", {-200, 100});
    // Shapes are measured in piece sizes from the piece's centre. The circle's middle is at y 100
    // + 0.4 * 400 = 260 and its radius is 120, so it reaches from 140 to 380: 370 hits and 130
    // misses.
    circle.circleColliderCenter = {0, 0.4F};
    circle.circleColliderRadius = 0.3F;
    PieceData& triangle = AddPiece("T", {200, -200});
    triangle.colliderMode = PieceData::COLLIDER_MODE::POLYGON;
    // The corners lie at (200, -200), (400, -200) and (200, 0). The point (250, -150) is inside,
    // while (350, -50) is beyond the slanted side.
    triangle.colliderVertex = {{0, 0}, {0.5F, 0}, {0, 0.5F}};
    AddPiece("decoy", {-200, -200});
    // "unknown" has no data and is left out, and the decoy cannot be tapped, so two pieces count.
    // The numbers choose the copy that shows the piece's picture: 0 puts C on the left.
    Build({{"photo"}, {"C", "T", "unknown"}, {"decoy"}, {0, 1, 0}, {}, {}, {}, {}, {}});

    EXPECT_EQ(At({-200, 370}), "CC");
    EXPECT_EQ(At({-200, 130}), "--");
    EXPECT_EQ(At({250, -150}), "TT");
    EXPECT_EQ(At({350, -50}), "--");
    EXPECT_EQ(At({-200, -200}), "--");
    EXPECT_EQ(photo->PieceCount(), 2);
    EXPECT_TRUE(board.leftPhoto->GetObject().Find("C")->Get<Image>());
    EXPECT_FALSE(board.rightPhoto->GetObject().Find("C")->Get<Image>());

    // Flipping one copy mirrors its shapes, so T is now found at y 150 there, while the left copy
    // has nothing at that point.
    board.rightPhoto->GetObject().localScale.y = -1;
    EXPECT_EQ(At({250, 150}), "-T");
}

TEST_F(Pieces, OfOverlappingPiecesTheNearerIsFoundAndTheLastClearsThePhotoOnce) {
    AddPiece("A", {400, 0});
    AddPiece("B", {440, 0});
    Build({{"photo"}, {"A", "B"}, {}, {0, 0}, {}, {}, {}, {}, {}});
    int cleared = 0;
    photo->ListenHuntingPhotoEvent({photo, [&] { ++cleared; }});

    // The point 405 is 5 from the centre of A and 35 from that of B, and 435 is the other way
    // round.
    EXPECT_EQ(At({405, 0}) + At({435, 0}), "AABB");
    EXPECT_EQ(At({-460, 0}), "--") << "the left copy's shapes end at its edge";
    photo->MarkAsHunted(0, 1);
    EXPECT_EQ(At({405, 0}), "BB");
    EXPECT_EQ(cleared, 0);
    photo->MarkAsHunted(1, 0);
    // Marks the same piece a second time, which must not report the photo as cleared again.
    photo->MarkAsHunted(1, 1);
    EXPECT_EQ(cleared, 1);
}

TEST_F(Pieces, APhotoThatLetGoOfItsPicturesShowsThemAgainWhetherOrNotTheyWerePrepared) {
    const Pixel photoColour{200, 40, 40, 255}, atlasColour{40, 200, 40, 255};
    // The textures in `loaded` are blank and only these files have colour, so colour on the board
    // later proves that the pictures were read again.
    loaded.files = std::make_shared<const PhotoPictures::Files>(Bitmap(1024, 1024, photoColour).EncodePng(),
                                                                Bitmap(400, 400, atlasColour).EncodePng());
    AddPiece("prepared", {-200, 100});
    AddPiece("waited for", {200, -100});
    std::vector<Ref<HuntingPhotoController>> photos;
    for (const std::string name : {"prepared", "waited for"}) {
        photos.emplace_back(
            &PieceFactory(board, {{"photo"}, {name}, {}, {0}, {}, {}, {}, {}, {}}).BuildNextPhoto(loaded));
        photos.back()->ReleasePictures();
        EXPECT_FALSE(photos.back()->photo);
        EXPECT_FALSE(board.leftPhoto->GetObject().Find(name)->Get<Image>()->sprite);
    }
    // Only the first photo is prepared ahead. The second gets its pictures when it is shown.
    photos[0]->PreparePictures();

    for (const std::string name : {"prepared", "waited for"}) {
        board.ShowPhoto(*photos[name == "prepared" ? 0 : 1]);
        EXPECT_EQ(board.leftPhoto->sprite.texture->Pixels().At(512, 512), photoColour) << name;
        EXPECT_EQ(board.rightPhoto->sprite.texture->Pixels().At(512, 512), photoColour) << name;
        const Sprite& piece = board.leftPhoto->GetObject().Find(name)->Get<Image>()->sprite;
        ASSERT_TRUE(piece) << name;
        EXPECT_EQ(piece.texture->Pixels().At(200, 200), atlasColour) << name;
    }
}

TEST(FilterPieces, ShowEvenOnAFlatColour) {
    for (const Pixel flat : {Pixel{255, 255, 255, 255}, Pixel{20, 20, 20, 255}, Pixel{110, 190, 240, 255}}) {
        const Bitmap photo(256, 256, flat);
        // A single colour has no contrast for a filter to work on, which is the case
        // VisiblyFiltered must handle here.
        EXPECT_FALSE(ImageUtilityHelper::CheckTexturePixels({-60, -60, 120, 120}, photo));
        const Bitmap patch = ImageUtilityHelper::VisiblyFiltered({-60, -60, 120, 120}, photo, PictureFilter::Swirl);
        const Pixel middle = patch.At(60, 60);
        // The differences of the three channels are added up, so the change may lie in one of them
        // or be spread over all.
        EXPECT_GT(std::abs(middle.r - flat.r) + std::abs(middle.g - flat.g) + std::abs(middle.b - flat.b), 60);
        EXPECT_EQ(patch.At(0, 0), flat) << "no seam";
    }
}

}  // namespace
}  // namespace glintrove
