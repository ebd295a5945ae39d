/*
 * Checks that photo descriptions survive being packed to MessagePack and read back, and that
 * damaged or inconsistent bytes are refused with PhotoFormatError. Good input comes from
 * SamplePhoto, while WithList assembles bytes by hand for shapes that Pack would not write. The
 * last test covers the map between asset names and bundle names.
 */
#include "data/photos/photo_data.h"

#include <gmock/gmock.h>

#include "data/photos/asset_bundle_map.h"

namespace glintrove {
namespace {

using namespace std::string_literals;
using Piece = PhotoData::PhotoPieceData;

PhotoData SamplePhoto() {
    Piece kite;
    kite.difficulty = DIFFICULTY::HARD;
    kite.colliderMode = Piece::COLLIDER_MODE::POLYGON;
    kite.colliderVertex = {{-0.5F, 0}, {0, 0.5F}, {0.5F, 0}};
    kite.pieceName = "a name of more than thirty-one bytes";
    kite.position = {0.25F, 1};
    // The rectangle ends exactly at the atlas edge, 0.5 + 0.5 = 1, which is still allowed.
    kite.atlasRect = {0.5F, 0, 0.5F, 0.125F};
    // Seventeen pieces and a name of 36 bytes are too many for MessagePack's shortest headers,
    // which end at 15 and 31, so the longer ones are used too.
    return {"meadow", "meadow_pieces", std::vector<Piece>(17, kite)};
}

/// A photo with a list of `items` and the encoded `size`.
std::string WithList(const std::string& items, const std::string& size) {
    // The byte before a name holds its length, so a renamed field needs another prefix. The
    // literals are split where a letter such as the "a" of "answer" would be read as part of the
    // hex escape.
    std::string photo =
        "\x81\xb0"
        "answerPiecesData"
        "\x82\xa5_size";
    photo += size;
    photo += "\xa6_items";
    return photo + items;
}

TEST(PhotoData, SurvivesPackingAndEveryTruncationIsRefused) {
    const std::string bytes = PhotoData::Pack(SamplePhoto());
    EXPECT_EQ(PhotoData::Unpack(bytes), SamplePhoto());
    EXPECT_THAT(bytes, testing::HasSubstr("\xaa"
                                          "difficulty"
                                          "\x81\xa7value__\x02"s));
    // The sample has to stay longer than these 400 bytes, or a complete text would be among them.
    for (size_t length = 0; length < 400; ++length) {
        EXPECT_THROW(PhotoData::Unpack(bytes.substr(0, length)), PhotoFormatError);
    }
}

TEST(PhotoData, ReadsFieldsInAnyOrderAndIgnoresSpareCapacity) {
    // The list has three slots but a size of 1, so the two empty ones are ignored. The s suffix
    // keeps the zero byte inside the size.
    const PhotoData photo = PhotoData::Unpack(WithList("\x93\x81\xa9pieceName\xa1k\xc0\xc0", "\xd1\0\x01"s));
    ASSERT_EQ(photo.answerPiecesData.size(), 1U);
    EXPECT_EQ(photo.answerPiecesData[0].pieceName, "k");
}

TEST(PhotoData, RefusesWhatItCannotTrust) {
    PhotoData outsideAtlas = SamplePhoto();
    // 0.5 + 0.75 reaches 1.25, past the edge of the atlas.
    outsideAtlas.answerPiecesData[3].atlasRect.width = 0.75F;
    PhotoData notANumber = SamplePhoto();
    notANumber.answerPiecesData[0].circleColliderRadius = NAN;

    const std::map<std::string, std::string> cases{
        {"unsigned size", WithList("\x91\x80", "\xcc\x01")},
        {"size beyond the items", WithList("\x92\x80\xc0", "\x02")},
        {"negative size", WithList("\x90", "\xff")},
        {"huge array", WithList("\xdd\xff\xff\xff\xff", "\x01")},
        {"unknown field", "\x81\xa1z\x01"},
        {"outside the atlas", PhotoData::Pack(outsideAtlas)},
        {"not a number", PhotoData::Pack(notANumber)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(PhotoData::Unpack(bytes), PhotoFormatError) << name;
}

TEST(AssetBundleMap, ForgetsVariantsFoldersAndExtensionsAndTheLastBundleWins) {
    AssetBundleMap map;
    map.AssignToMap("meadow.atc", {"photos/meadow_01.jpg", "photos/shared.atlas.png"});
    EXPECT_EQ(map.AssetNameToBundleName("meadow_01"), "meadow");
    EXPECT_EQ(map.AssetNameToBundleName("shared"), "meadow");
    EXPECT_FALSE(map.AssetNameToBundleName("Meadow_01"));

    // "shared" moves to the later bundle.
    map.AssignToMap("town", {"shared.png"});
    // Both variants of "meadow" reduce to one bundle name, and the second assignment replaces its
    // list of assets.
    map.AssignToMap("meadow.pvrtc", {"meadow_02.jpg"});
    EXPECT_EQ(map.AssetNameToBundleName("shared"), "town");
    EXPECT_THAT(*map.BundleNameToAssetNames("meadow"), testing::ElementsAre("meadow_02"));
}

}  // namespace
}  // namespace glintrove
