/*
 * Checks a received selection before anything indexes into its lists. The cheap checks on list
 * lengths come first, because the loop over the generated pieces reads four lists with one index.
 */
#include "match/rules/photo_selection.h"

#include "data/photos/photo_data.h"

namespace glintrove {
namespace {

/// Placement truncates coordinates, which can push a piece out by less than this.
constexpr float EDGE_TOLERANCE = 1;

bool Spans(float start, float length, float extent) {
    // With an extent of 400, a piece may reach from -201 to 201. A NaN fails every comparison and
    // is turned down too.
    return length >= 1 && start >= -extent / 2 - EDGE_TOLERANCE && start + length <= extent / 2 + EDGE_TOLERANCE;
}

}  // namespace

bool PhotoSelection::IsWellFormed(size_t stickerCount, size_t filterCount) const {
    const size_t photos = photoDataNames.size();
    if (photos == 0 || photos > VERSUS_PHOTO_COUNT) return false;
    if (selectedPieceSides.size() != selectedPieceNames.size()) return false;
    if (selectedPieceNames.size() > photos * TOTAL_PIECES_PER_PHOTO) return false;
    // No counts at all means no generated pieces; the sum below is then 0 and the generated lists
    // have to be empty as well.
    if (!generatedPieceCount.empty() && generatedPieceCount.size() != photos) return false;

    size_t generated = 0;
    for (const int32_t count : generatedPieceCount) {
        // Negative counts must go before the cast, which would turn them into huge sums.
        if (count < 0 || count > TOTAL_PIECES_PER_PHOTO) return false;
        generated += static_cast<size_t>(count);
    }
    if (generatedPieceRects.size() != generated || generatedPieceEffectTypes.size() != generated ||
        generatedRefIndexs.size() != generated || generatedSides.size() != generated) {
        return false;
    }
    for (size_t i = 0; i < generated; ++i) {
        const NetRect& rect = generatedPieceRects[i];
        const size_t choices = generatedPieceEffectTypes[i] == ATTACH_PIECE ? stickerCount : filterCount;
        // A negative index becomes a huge unsigned number, so this one comparison rejects both
        // ends of the range.
        if (static_cast<size_t>(generatedRefIndexs[i]) >= choices) return false;
        if (!Spans(rect.xMin, rect.width, PHOTO_DISPLAY_SIZE.x)) return false;
        if (!Spans(rect.yMin, rect.height, PHOTO_DISPLAY_SIZE.y)) return false;
    }
    return true;
}

}  // namespace glintrove
