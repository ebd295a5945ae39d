#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "match/photos/photo_loader.h"
#include "match/rules/piece_choice.h"

namespace glintrove {

class HuntingPhotoController;
class PhotoBoard;

/// Builds the photos of a well-formed selection on the board, in order. Every client numbers the pieces alike.
class PieceFactory {
public:
    PieceFactory(PhotoBoard& board, PhotoSelection selection) : board(board), selection(std::move(selection)) {}

    static size_t StickerCount();
    static size_t FilterCount();
    static PieceStock Stock(int channelIndex);

    /// It stays hidden until the board shows it.
    HuntingPhotoController& BuildNextPhoto(const LoadedPhoto& loaded);

private:
    using PieceData = PhotoData::PhotoPieceData;

    struct Look {
        std::string name;
        Sprite sprite;
        /// From the photo's centre.
        NetRect rect;
        bool isFromAtlas = false;
    };

    static Look PremadeLook(const LoadedPhoto& loaded, const PieceData& piece);
    static Node Place(const Look& look, bool isDrawn);
    static void Adopt(HuntingPhotoController& photo, Object& object, const Look& look);

    void CreateGeneratedHuntingPiece(HuntingPhotoController& photo, const LoadedPhoto& loaded);
    void CreateDecoy(HuntingPhotoController& photo, const Look& look);
    /// Without `premade`, the whole rectangle can be hit.
    void CreateHuntingPiece(HuntingPhotoController& photo, const Look& look, int32_t side, const PieceData* premade);

    PhotoBoard& board;
    PhotoSelection selection;
    size_t photosBuilt = 0;
    size_t generatedBuilt = 0;
    int32_t nextPieceID = 0;
};

}  // namespace glintrove
