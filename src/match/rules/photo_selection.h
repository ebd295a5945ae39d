#pragma once

#include <tuple>

#include "platform/rooms/net_value.h"

namespace glintrove {

/// The copy of the photo on which a piece's image is drawn. Any other value counts as right.
constexpr int32_t LEFT_SIDE = 0;
/// A generated piece is a sticker, or with any other value a recoloured patch of the photo.
constexpr int32_t ATTACH_PIECE = 0;
constexpr int32_t FILTER_PIECE = 1;

constexpr int VERSUS_PHOTO_COUNT = 5;
constexpr int TOTAL_PIECES_PER_PHOTO = 10;

/// The photos and pieces of a match as the master publishes them. Each list runs photo after photo.
struct PhotoSelection {
    std::vector<std::string> photoDataNames;
    std::vector<std::string> selectedPieceNames;
    /// Decoys, which are drawn on both copies.
    std::vector<std::string> extraAttachPieceNames;
    std::vector<int32_t> selectedPieceSides;
    /// Per photo; empty in a solo stage.
    std::vector<int32_t> generatedPieceCount;
    /// From the photo's centre, y up.
    std::vector<NetRect> generatedPieceRects;
    std::vector<int32_t> generatedPieceEffectTypes;
    /// Which sticker or filter.
    std::vector<int32_t> generatedRefIndexs;
    std::vector<int32_t> generatedSides;

    auto Fields() {
        return std::tie(photoDataNames, selectedPieceNames, extraAttachPieceNames, selectedPieceSides,
                        generatedPieceCount, generatedPieceRects, generatedPieceEffectTypes, generatedRefIndexs,
                        generatedSides);
    }

    /// Whether the lists agree with each other and every index and rectangle is in range. It comes from a peer.
    bool IsWellFormed(size_t stickerCount, size_t filterCount) const;
};

}  // namespace glintrove
