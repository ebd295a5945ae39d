#pragma once

#include <functional>
#include <span>

#include "data/photos/photo_data.h"
#include "engine/scene/random.h"
#include "match/rules/photo_selection.h"

namespace glintrove {

struct PiecesDistribution {
    int easyPieceCount = 0;
    int normalPieceCount = 0;
    int hardPieceCount = 0;

    int Total() const { return easyPieceCount + normalPieceCount + hardPieceCount; }
};

/// A stage outside the known bands takes the nearest.
PiecesDistribution DistributionForStage(int level, int order);

/// The side of a filter piece, which shrinks from league to league.
float FilterPieceSide(int channelIndex);

/// Up to `remembered.size()` of the candidates in random order, avoiding the remembered ones while enough others are
/// left. `remembered` becomes what the next match should avoid.
std::vector<std::string> ChooseNotPlayedPhotos(const std::vector<std::string>& candidates,
                                               std::vector<std::string>& remembered, Random& random);

/// Where a piece's image lies in its atlas, in whole pixels from the bottom left.
NetRect AtlasPixels(const PhotoData::PhotoPieceData& piece, glm::vec2 atlasSize);
/// Where a piece's image lies on the photo, from the photo's centre.
NetRect CreateRectByPieceAtlas(const PhotoData::PhotoPieceData& piece, glm::vec2 atlasSize);

struct PhotoToPlay {
    std::string dataName;
    PhotoData data;
    glm::vec2 atlasSize{};
    /// Whether the photo shows more than a flat colour there.
    std::function<bool(const NetRect&)> isVaried;
};

/// What generated pieces are made from.
struct PieceStock {
    std::vector<glm::vec2> stickerSizes;
    int filterCount = 0;
    float filterSide = 0;
};

PhotoSelection SelectSoloPieces(const PhotoToPlay& photo, const PiecesDistribution& distribution, Random& random);
/// The mix of a versus photo's pieces. With no hard pieces at all none is taken; otherwise each photo takes its
/// own number from the match's list. The first photo splits its generated pieces in the ratio of attach to
/// filter, and each later one in the ratio that the photo before it drew.
struct VersusPieceCounts {
    int premadeHard = 3;
    int attach = 3;
    int filter = 4;
};

PhotoSelection SelectVersusPieces(std::span<const PhotoToPlay> photos, const PieceStock& stock, Random& random,
                                  const VersusPieceCounts& counts = {});

}  // namespace glintrove
