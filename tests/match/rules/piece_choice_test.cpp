/*
 * Checks how pieces are picked for solo stages and versus matches, and which photos come next.
 * Photo builds artificial photos whose piece names carry difficulty and photo, so a test can tell
 * from a selection's flat name lists where a piece came from. Versus selections also hold
 * generated pieces; IsWellFormed must accept what the code selects and refuse what has been
 * tampered with.
 */
#include "match/rules/piece_choice.h"

#include <gmock/gmock.h>

namespace glintrove {
namespace {

using testing::Each;
using testing::UnorderedElementsAre;

struct PieceChoice : testing::Test {
    Random random{1};
};

const PieceStock STOCK{{{72, 72}, {60, 90}}, 3, 165};

/// Four pieces of each difficulty, 64 units square, in a row. Their names start with the difficulty's digit.
PhotoToPlay Photo(const std::string& name) {
    PhotoToPlay photo{name, {}, {1024, 512}, [](const NetRect&) { return true; }};
    for (int i = 0; i < 12; ++i) {
        PhotoData::PhotoPieceData& piece = photo.data.answerPiecesData.emplace_back();
        piece.difficulty = static_cast<DIFFICULTY>(i % 3);
        // The photo's name and the index make the name unique across the photos, which the
        // counting by name in the versus test relies on.
        piece.pieceName = fmt::format("{} {} {}", i % 3, name, i);
        piece.position = {0.06F + 0.08F * static_cast<float>(i), 0.5F};
        piece.atlasRect = {0, 0, 0.0625F, 0.125F};
    }
    return photo;
}

std::vector<PhotoToPlay> FivePhotos() {
    return {Photo("a"), Photo("b"), Photo("c"), Photo("d"), Photo("e")};
}

bool Overlap(const NetRect& a, const NetRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return std::min(a.xMin + a.width, b.xMin + b.width) > std::max(a.xMin, b.xMin) &&
           std::min(a.yMin + a.height, b.yMin + b.height) > std::max(a.yMin, b.yMin);
}

TEST_F(PieceChoice, ASoloStageTakesItsBandsPiecesAndNothingElse) {
    // Stage 10 ends a band and stage 11 starts the next. 9-99 gets the same pieces as 2-70, and
    // 0-0 those of 1-10. The strings also fix the order, with the lowest difficulty first.
    const std::map<std::pair<int, int>, std::string> difficultiesOfStage{
        {{1, 10}, "000011"}, {{1, 11}, "000111"}, {{2, 70}, "0011112222"}, {{9, 99}, "0011112222"}, {{0, 0}, "000011"}};
    for (const auto& [stage, expected] : difficultiesOfStage) {
        const PhotoSelection selection =
            SelectSoloPieces(Photo("a"), DistributionForStage(stage.first, stage.second), random);
        std::string difficulties;
        for (const std::string& name : selection.selectedPieceNames) difficulties += name.front();
        EXPECT_EQ(difficulties, expected);
        EXPECT_TRUE(selection.extraAttachPieceNames.empty() && selection.generatedPieceCount.empty());
        EXPECT_TRUE(selection.IsWellFormed(0, 0));
    }
}

TEST_F(PieceChoice, EveryVersusPhotoHasTenPiecesThatCoverNeitherEachOtherNorADecoy) {
    const std::vector<PhotoToPlay> photos = FivePhotos();
    for (int match = 0; match < 50; ++match) {
        const PhotoSelection selection = SelectVersusPieces(photos, STOCK, random);
        ASSERT_TRUE(selection.IsWellFormed(2, 3));
        // These add up to 39, so 11 of the 50 pieces to find are the photos' own, from one to
        // three in each photo.
        ASSERT_THAT(selection.generatedPieceCount, UnorderedElementsAre(9, 8, 8, 7, 7));

        // Runs on through the photos without a reset: the rectangles lie in photo order, and each
        // photo's count says how many are its own.
        auto generated = selection.generatedPieceRects.begin();
        for (size_t i = 0; i < photos.size(); ++i) {
            std::vector<NetRect> taken;
            int64_t toFind = selection.generatedPieceCount[i];
            for (const auto& piece : photos[i].data.answerPiecesData) {
                const auto chosen = std::ranges::count(selection.selectedPieceNames, piece.pieceName);
                const auto decoy = std::ranges::count(selection.extraAttachPieceNames, piece.pieceName);
                ASSERT_LE(chosen + decoy, 1);
                ASSERT_TRUE(chosen == 0 || piece.difficulty == DIFFICULTY::HARD);
                if (chosen + decoy > 0) taken.push_back(CreateRectByPieceAtlas(piece, photos[i].atlasSize));
                // Decoys take up room but are not pieces to find, so only chosen ones count
                // towards the total.
                toFind += chosen;
            }
            ASSERT_EQ(toFind, TOTAL_PIECES_PER_PHOTO);
            for (int left = selection.generatedPieceCount[i]; left > 0; --left, ++generated) {
                for (const NetRect& other : taken) ASSERT_FALSE(Overlap(*generated, other));
                taken.push_back(*generated);
            }
        }
    }
}

TEST_F(PieceChoice, TheVersusCountsGateThePhotosOwnPiecesAndWeighTheFirstSplit) {
    struct Case {
        VersusPieceCounts counts;
        int32_t onlyType;
    };
    // A first count of 0 leaves out the photos' own pieces. The other two weigh attached against
    // filtered pieces; with all the weight on one side the first photo has only that type, and the
    // others follow it.
    for (const auto& [counts, onlyType] : {Case{{0, 1, 0}, ATTACH_PIECE}, Case{{0, 0, 1}, FILTER_PIECE}}) {
        const PhotoSelection selection = SelectVersusPieces(FivePhotos(), STOCK, random, counts);
        EXPECT_TRUE(selection.selectedPieceNames.empty());
        EXPECT_THAT(selection.generatedPieceCount, Each(TOTAL_PIECES_PER_PHOTO));
        EXPECT_THAT(selection.generatedPieceEffectTypes, Each(onlyType)) << "each photo splits as the one before it";
    }
}

TEST_F(PieceChoice, APhotoWithoutRoomStillGetsItsPiecesSmaller) {
    std::vector<PhotoToPlay> photos{Photo("a")};
    // Pieces that fill the whole atlas of 4096 by 4096 leave no free place, so the generated ones
    // must shrink instead of being dropped.
    for (auto& piece : photos[0].data.answerPiecesData) piece.atlasRect = {0, 0, 1, 1};
    photos[0].atlasSize = {4096, 4096};
    const PhotoSelection selection = SelectVersusPieces(photos, STOCK, random);
    EXPECT_TRUE(selection.IsWellFormed(2, 3));
    for (const NetRect& rect : selection.generatedPieceRects) EXPECT_LT(rect.width, 23);
}

TEST_F(PieceChoice, APeersSelectionIsChecked) {
    const std::vector<std::function<void(PhotoSelection&)>> forgeries{
        [](auto& s) { s.photoDataNames.clear(); },
        [](auto& s) { s.selectedPieceSides.pop_back(); },
        [](auto& s) { s.generatedPieceCount.pop_back(); },
        [](auto& s) { s.generatedPieceCount[0] += 1; },
        [](auto& s) { s.generatedSides.pop_back(); },
        [](auto& s) { s.generatedRefIndexs[0] = -1; },
        [](auto& s) { s.generatedRefIndexs[0] = 3; },
        [](auto& s) { s.generatedPieceRects[0].xMin = NAN; },
        [](auto& s) { s.generatedPieceRects[0].height = 1e9F; },
        [](auto& s) { s.generatedPieceRects[0].width = -5; },
    };
    for (size_t i = 0; i < forgeries.size(); ++i) {
        // A fresh selection each time, so that a refusal comes from this one change and not from
        // an earlier one.
        PhotoSelection selection = SelectVersusPieces(FivePhotos(), STOCK, random);
        forgeries[i](selection);
        EXPECT_FALSE(selection.IsWellFormed(2, 3)) << "forgery " << i;
    }
}

TEST_F(PieceChoice, RecentPhotosAreAvoidedWhileOthersAreLeft) {
    std::vector<std::string> remembered{"a"};
    EXPECT_THAT(ChooseNotPlayedPhotos({"a", "b"}, remembered, random), UnorderedElementsAre("b"));
    // The first call has noted b among the remembered names, so now b is passed over and a may
    // return.
    EXPECT_THAT(ChooseNotPlayedPhotos({"a", "b"}, remembered, random), UnorderedElementsAre("a"));
    EXPECT_THAT(ChooseNotPlayedPhotos({"a"}, remembered, random), UnorderedElementsAre("a"));

    remembered = {"a", "b", "", "", ""};
    EXPECT_THAT(ChooseNotPlayedPhotos({"a", "b", "c"}, remembered, random), UnorderedElementsAre("a", "b", "c"));
}

}  // namespace
}  // namespace glintrove
