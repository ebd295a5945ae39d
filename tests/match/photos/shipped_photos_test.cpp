/*
 * Checks the photos of the last channel, as they are in the bundles, for pieces that a player can
 * see but not hit. VisibleChange finds the points where a piece alters the picture from the pixels
 * alone, without the hit shapes. The test builds each photo with all its pieces, compares these
 * points with what the two copies report as hits, and removes the photo before it loads the next.
 */
#include "data/config/channel_setting.h"
#include "engine/assets/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "match/photos/hunting_photo_controller.h"
#include "match/photos/photo_board.h"
#include "match/photos/piece_factory.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using ShippedPhotos = EngineTest;

// A bundle that cannot be read throws here and so fails the test.
AssetBundlePtr OpenBundle(const std::string& name) {
    return AssetBundle::Open(name, ReadFile(ContentFolder() / "bundles" / name).value());
}

/// Points, from the photo's centre, at which the piece plainly changes the photo.
std::vector<Vec2> VisibleChange(const LoadedPhoto& photo, const PhotoData::PhotoPieceData& piece) {
    // Looks at every fifth pixel in both directions, about one in 25, to keep the run short.
    constexpr int STEP = 5;
    // The same piece in two places: `source` is in atlas pixels, `place` in units from the photo's
    // centre.
    const NetRect source = AtlasPixels(piece, photo.atlas->Size());
    const NetRect place = CreateRectByPieceAtlas(piece, photo.atlas->Size());
    std::vector<Vec2> points;
    for (int y = 0; y < static_cast<int>(source.height); y += STEP) {
        for (int x = 0; x < static_cast<int>(source.width); x += STEP) {
            const Vec2 point = Vec2(place.xMin, place.yMin) + Vec2(x, y) + 0.5F;
            // Moves the origin from the centre to the picture's corner: in a picture 1024 wide,
            // -512 becomes 0. Reading is clamped because a piece may reach past the edge.
            const glm::ivec2 under(point + photo.picture->Size() / 2.0F);
            const Pixel below = photo.picture->Pixels().Clamped(under.x, under.y);
            const Pixel above = photo.atlas->Pixels().At(RoundToInt(source.xMin) + x, RoundToInt(source.yMin) + y);
            const int change = std::abs(above.r - below.r) + std::abs(above.g - below.g) + std::abs(above.b - below.b);
            // The change is weighted by opacity, so faint edges do not count: a difference of 100
            // at alpha 128 gives 50 and is dropped, at full alpha it stays.
            if (change * above.a / 255 > 60) points.push_back(point);
        }
    }
    return points;
}

TEST_F(ShippedPhotos, EveryPieceIsFoundByTappingItsVisibleChangeOnEitherCopy) {
    ChannelSetting channels;
    channels.FromSerializedData(OpenBundle("channel_setting")->LoadText("ChannelSetting").value());
    auto& board = Instantiate(Compose<PhotoBoard>());
    size_t photosSeen = 0;
    for (const std::string& set : channels.GetBundleList()) {
        const AssetBundlePtr bundle = OpenBundle(set + ".atc");
        for (const std::string& name : channels.GetPhotosByChannelName(channels.items.back().channelName)) {
            const auto bytes = bundle->LoadText(name + "_data");
            // Every name is tried in every bundle, so most likely it is simply in another one. The
            // count at the end shows whether one was missing from all of them.
            if (!bytes) continue;
            ++photosSeen;
            LoadedPhoto loaded{name, PhotoData::Unpack(*bytes), {}, {}};
            loaded.picture = bundle->LoadTexture(loaded.data.basePhotoName);
            loaded.atlas = bundle->LoadTexture(loaded.data.piecesAtlasName);
            PhotoSelection everything;
            for (const auto& piece : loaded.data.answerPiecesData)
                everything.selectedPieceNames.push_back(piece.pieceName);
            // The new entries are all zero, so every piece has its picture on the same side.
            everything.selectedPieceSides.resize(everything.selectedPieceNames.size());
            HuntingPhotoController& photo = PieceFactory(board, everything).BuildNextPhoto(loaded);
            board.ShowPhoto(photo);

            for (const auto& side : photo.GetHuntingPieces()) {
                // All pieces were selected in the order of the data, so a piece's ID is also its
                // index there.
                const std::vector<Vec2> change = VisibleChange(loaded, loaded.data.answerPiecesData[side->pieceID]);
                // The parent is the copy that the side lies on, so adding its position turns
                // points of the photo into points on the canvas.
                const Vec2 origin = side->GetObject().Parent()->CanvasPosition();
                // Also keeps the percentage below from dividing by zero or resting on a few stray
                // points.
                ASSERT_GE(change.size(), 4U) << side->GetObject().name << " hardly shows";
                const auto hits =
                    std::ranges::count_if(change, [&](Vec2 point) { return side->Contains(origin + point); });
                // With 50 points, 49 hits make 98 percent and pass, while 48 make 96 and fail.
                EXPECT_GE(hits * 100 / std::ssize(change), 98) << side->GetObject().name;
                // Contains looks at one shape alone. This asks the whole photo, so a neighbour
                // that covers the piece would show up.
                EXPECT_EQ(photo.PieceAt(origin + change[change.size() / 2]), side.Get()) << side->GetObject().name;
            }
            photo.GetObject().Destroy();
            // Gives the destroyed photo time to go before the next one is put on the same board.
            Frames(2);
        }
    }
    EXPECT_EQ(photosSeen, channels.GetPhotosByChannelName(channels.items.back().channelName).size());
}

}  // namespace
}  // namespace glintrove
