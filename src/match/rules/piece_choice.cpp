/*
 * Chooses the photos and pieces of a match and writes them into a PhotoSelection. Solo stages take
 * only premade pieces, by difficulty, from a table of stage bands. Versus photos combine premade
 * hard pieces, decoys and generated stickers or filter patches, which are placed around the
 * rectangles already taken. All chance comes from the Random passed in, and parallel lists are
 * always extended together, as PhotoSelection::IsWellFormed expects.
 */
#include "match/rules/piece_choice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log.h"

namespace glintrove {
namespace {

using Piece = PhotoData::PhotoPieceData;
using Pieces = std::vector<const Piece*>;

constexpr int STAGES_PER_BAND = 10;
constexpr int BANDS_PER_LEVEL = 7;
// One row per level and one column per ten stages, each entry as easy, normal, hard. No entry adds
// up to more than 10, the limit for one photo.
constexpr std::array<std::array<PiecesDistribution, BANDS_PER_LEVEL>, 2> BANDS{{
    {{{4, 2, 0}, {3, 3, 0}, {2, 3, 1}, {2, 3, 1}, {3, 3, 1}, {4, 3, 2}, {4, 4, 2}}},
    {{{2, 3, 1}, {2, 3, 1}, {3, 3, 1}, {4, 3, 2}, {4, 4, 2}, {3, 4, 3}, {2, 4, 4}}},
}};
constexpr std::array<float, 7> FILTER_SIDES{165, 157, 149, 141, 133, 125, 117};

constexpr int CHECKED_ATTEMPTS = 200;
constexpr int ATTEMPTS_PER_SIZE = 20;
constexpr float SHRINK_FACTOR = 0.8F;
/// How often a filter piece that landed on a flat area looks for a livelier one.
constexpr int VARIETY_RETRIES = 8;

/// How many of a photo's generated pieces are of each kind. It is also the odds for the next photo.
struct Split {
    int attach = 3;
    int filter = 4;
};

int32_t DrawSide(Random& random) {
    // The upper bound is excluded, so this gives 0 or 1.
    return random.Range(0, 2);
}

// Works on its own copy, so the caller's order is kept. If there are fewer pieces than asked for,
// all of them come back. The count must not be negative, since the cast would make it huge.
Pieces DrawSome(Pieces pieces, int count, Random& random) {
    random.Shuffle(pieces);
    pieces.resize(std::min(pieces.size(), static_cast<size_t>(count)));
    return pieces;
}

// The result points into the photo's own list, so the photo must outlive it and must not be
// changed meanwhile.
Pieces Take(const PhotoData& photo, DIFFICULTY difficulty, int count, Random& random) {
    Pieces pieces;
    for (const Piece& piece : photo.answerPiecesData) {
        if (piece.difficulty == difficulty) pieces.push_back(&piece);
    }
    return DrawSome(pieces, count, random);
}

void AddPremade(PhotoSelection& selection, const Pieces& pieces, Random& random) {
    for (const Piece* piece : pieces) {
        selection.selectedPieceNames.push_back(piece->pieceName);
        selection.selectedPieceSides.push_back(DrawSide(random));
    }
}

Pieces DrawDecoys(const PhotoData& photo, const Pieces& premade, Random& random) {
    Pieces unused;
    for (const Piece& piece : photo.answerPiecesData) {
        // Compares addresses, not names, so `premade` must have been taken from this same photo
        // object.
        if (std::find(premade.begin(), premade.end(), &piece) == premade.end()) unused.push_back(&piece);
    }
    // The added 1 makes it possible to take all: with 4 unused pieces, 0 to 4 become decoys.
    return DrawSome(unused, random.Range(0, static_cast<int>(unused.size()) + 1), random);
}

Split DrawSplit(int count, Split odds, Random& random) {
    const float attachChance = static_cast<float>(odds.attach) / static_cast<float>(odds.attach + odds.filter);
    Split split{0, 0};
    // Each piece is drawn by itself, so the ratio is only likely, but the two numbers always add
    // up to `count`. Odds of 3 to 4 give a sticker a chance of about 0.43.
    for (int i = 0; i < count; ++i) ++(random.Value() <= attachChance ? split.attach : split.filter);
    return split;
}

// The comparisons are strict, so pieces that merely touch do not overlap.
bool Overlap(const NetRect& a, const NetRect& b) {
    return a.xMin < b.xMin + b.width && b.xMin < a.xMin + a.width && a.yMin < b.yMin + b.height &&
           b.yMin < a.yMin + a.height;
}

/// A free spot. On a crowded photo the piece shrinks, and in the end it may overlap.
NetRect Place(glm::vec2 size, const std::vector<NetRect>& occupied, Random& random) {
    const glm::vec2 half = PHOTO_DISPLAY_SIZE / 2.0F;
    for (int attempt = 0;; ++attempt) {
        // The ranges leave room for the piece itself: a width of 100 on a photo 400 wide draws the
        // left edge from -200 to 100. The top edge likewise starts one height above the bottom.
        const float left = random.Range(-half.x, half.x - size.x);
        const float top = random.Range(size.y - half.y, half.y);
        const NetRect rect{std::trunc(left), std::trunc(top - size.y), size.x, size.y};
        const auto isInTheWay = [&](const NetRect& other) { return Overlap(rect, other); };
        // The limit guarantees an end: attempt 200 is returned without regard to overlaps.
        if (attempt >= CHECKED_ATTEMPTS || std::none_of(occupied.begin(), occupied.end(), isInTheWay)) return rect;
        // Shrinks at attempts 20, 40 and so on up to 180, nine times at most, which leaves about
        // 13% of the original side.
        if (attempt != 0 && attempt % ATTEMPTS_PER_SIZE == 0) size *= SHRINK_FACTOR;
    }
}

NetRect PlaceFilter(const PhotoToPlay& photo, float side, const std::vector<NetRect>& occupied, Random& random) {
    NetRect rect = Place({side, side}, occupied, random);
    // After the last retry the spot is kept even if it is flat, so a piece always results. The
    // callback must be set, as calling an empty std::function throws.
    for (int retry = 0; retry < VARIETY_RETRIES && !photo.isVaried(rect); ++retry)
        rect = Place({side, side}, occupied, random);
    return rect;
}

// Takes `occupied` by value and adds every piece it places, so later pieces also avoid earlier
// ones. Filters go first, while the photo has the most room.
void AddGenerated(PhotoSelection& selection, const PhotoToPlay& photo, Split split, const PieceStock& stock,
                  std::vector<NetRect> occupied, Random& random) {
    for (int i = 0; i < split.filter + split.attach; ++i) {
        const bool isFilter = i < split.filter;
        // The stock must hold at least one item of each kind in the split, or there is nothing for
        // the index to point at.
        const int index = random.Range(0, isFilter ? stock.filterCount : static_cast<int>(stock.stickerSizes.size()));
        occupied.push_back(isFilter ? PlaceFilter(photo, stock.filterSide, occupied, random)
                                    : Place(stock.stickerSizes[index], occupied, random));
        selection.generatedPieceRects.push_back(occupied.back());
        selection.generatedPieceEffectTypes.push_back(isFilter ? FILTER_PIECE : ATTACH_PIECE);
        selection.generatedRefIndexs.push_back(index);
        selection.generatedSides.push_back(DrawSide(random));
    }
    // One entry per photo, which is how a reader finds where the next photo's pieces begin in the
    // flat lists.
    selection.generatedPieceCount.push_back(split.filter + split.attach);
}

std::vector<std::string> ChooseOnce(std::vector<std::string> candidates, std::vector<std::string>& remembered,
                                    Random& random) {
    std::vector<std::string> chosen;
    random.Shuffle(candidates);
    for (const std::string& name : candidates) {
        // The length of `remembered` is the number wanted, so an empty list yields no photos.
        if (chosen.size() == remembered.size()) break;
        if (std::find(remembered.begin(), remembered.end(), name) != remembered.end()) continue;
        remembered[chosen.size()] = name;
        chosen.push_back(name);
    }
    return chosen;
}

}  // namespace

PiecesDistribution DistributionForStage(int level, int order) {
    // Stages 1 to 10 share the first band. Stage 25 gives 24 / 10 = 2, the third band, which on
    // level 1 is 2 easy, 3 normal and 1 hard.
    return BANDS[std::clamp(level, 1, static_cast<int>(BANDS.size())) - 1]
                [std::clamp((order - 1) / STAGES_PER_BAND, 0, BANDS_PER_LEVEL - 1)];
}

float FilterPieceSide(int channelIndex) {
    return FILTER_SIDES[std::clamp(channelIndex, 1, static_cast<int>(FILTER_SIDES.size())) - 1];
}

std::vector<std::string> ChooseNotPlayedPhotos(const std::vector<std::string>& candidates,
                                               std::vector<std::string>& remembered, Random& random) {
    std::vector<std::string> chosen = ChooseOnce(candidates, remembered, random);
    if (chosen.size() == remembered.size()) return chosen;
    // Blanked rather than cleared, because the length says how many photos are wanted. The short
    // first choice is dropped, and the second can still fall short if there are too few
    // candidates.
    std::fill(remembered.begin(), remembered.end(), std::string());
    return ChooseOnce(candidates, remembered, random);
}

NetRect AtlasPixels(const Piece& piece, glm::vec2 atlasSize) {
    // The atlas rectangle is stored as fractions of the atlas: 0.25 of a width of 512 is pixel
    // 128.
    const Piece::AtlasRect& rect = piece.atlasRect;
    return {std::nearbyint(atlasSize.x * rect.x), std::nearbyint(atlasSize.y * rect.y),
            std::nearbyint(atlasSize.x * rect.width), std::nearbyint(atlasSize.y * rect.height)};
}

NetRect CreateRectByPieceAtlas(const Piece& piece, glm::vec2 atlasSize) {
    const NetRect pixels = AtlasPixels(piece, atlasSize);
    // The position is a fraction of the photo, with 0.5 in the middle: 0.75 on a width of 400 lies
    // 100 right of the centre. One atlas pixel counts as one unit on the photo.
    const glm::vec2 centre = (piece.position - 0.5F) * PHOTO_DISPLAY_SIZE;
    return {centre.x - pixels.width / 2, centre.y - pixels.height / 2, pixels.width, pixels.height};
}

// Leaves all generated lists empty, which IsWellFormed accepts as a selection without generated
// pieces.
PhotoSelection SelectSoloPieces(const PhotoToPlay& photo, const PiecesDistribution& distribution, Random& random) {
    PhotoSelection selection;
    selection.photoDataNames = {photo.dataName};
    const auto add = [&](DIFFICULTY difficulty, int count, std::string_view name) {
        const Pieces pieces = Take(photo.data, difficulty, count, random);
        // A shortage is only logged; the stage then has fewer pieces than its distribution asks
        // for.
        if (std::ssize(pieces) < count) Log::Error("Not enough {} pieces in photo data!", name);
        AddPremade(selection, pieces, random);
    };
    add(DIFFICULTY::EASY, distribution.easyPieceCount, "easy");
    add(DIFFICULTY::NORMAL, distribution.normalPieceCount, "normal");
    add(DIFFICULTY::HARD, distribution.hardPieceCount, "hard");
    return selection;
}

PhotoSelection SelectVersusPieces(std::span<const PhotoToPlay> photos, const PieceStock& stock, Random& random,
                                  const VersusPieceCounts& counts) {
    std::vector<int> hardCounts{1, 2, 2, 3, 3};
    while (hardCounts.size() < photos.size()) hardCounts.push_back(random.Range(1, 4));
    // Shuffled so that the photo's position does not tell how many hard pieces it has.
    random.Shuffle(hardCounts);
    if (counts.premadeHard < 1) std::ranges::fill(hardCounts, 0);

    PhotoSelection selection;
    Split split{counts.attach, counts.filter};
    for (size_t i = 0; i < photos.size(); ++i) {
        const PhotoToPlay& photo = photos[i];
        selection.photoDataNames.push_back(photo.dataName);
        const Pieces premade = Take(photo.data, DIFFICULTY::HARD, hardCounts[i], random);
        AddPremade(selection, premade, random);

        std::vector<NetRect> occupied;
        // Premade pieces and decoys are entered before anything is generated, so that new pieces
        // keep clear of both.
        for (const Piece* piece : premade) occupied.push_back(CreateRectByPieceAtlas(*piece, photo.atlasSize));
        for (const Piece* decoy : DrawDecoys(photo.data, premade, random)) {
            selection.extraAttachPieceNames.push_back(decoy->pieceName);
            occupied.push_back(CreateRectByPieceAtlas(*decoy, photo.atlasSize));
        }
        // With 3 hard pieces asked for, 7 are generated. The result replaces the odds: a draw of 6
        // stickers and 2 filters gives the next photo a sticker chance of 0.75.
        split = DrawSplit(TOTAL_PIECES_PER_PHOTO - hardCounts[i], split, random);
        AddGenerated(selection, photo, split, stock, std::move(occupied), random);
    }
    return selection;
}

}  // namespace glintrove
