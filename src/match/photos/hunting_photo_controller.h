#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "match/photos/hunting_piece_controller.h"
#include "match/photos/photo_pictures.h"

namespace glintrove {

enum class HuntingPhotoEvent { PhotoCleared, PhotoTimeOut };

/// One photo of the match. Its pieces and marks lie under the board's two copies, but come and go with it.
class HuntingPhotoController final : public Component {
public:
    using Handler = Callback<HuntingPhotoEvent, HuntingPhotoController*>;
    using Pieces = std::vector<Ref<HuntingPieceController>>;

    std::string photoName;
    /// Its texture is the picture's while the photo is shown.
    Sprite photo;

    /// One side of a piece to find.
    void AddHuntingPieces(HuntingPieceController& piece);
    /// An object that shows only while this photo does.
    void Adopt(Object& object);
    /// An image that shows part of the atlas of the pieces.
    void AddAtlasImage(Image& image) { atlasImages.emplace_back(&image); }
    void SetPictures(PhotoPictures taken) { pictures = std::move(taken); }
    /// Showing the photo takes its pictures up again, and waits for them when they were not prepared in time.
    void SetShown(bool isShown);
    /// Lets go of its pictures while it waits its turn.
    void ReleasePictures();
    /// Has them decoded in time for showing.
    void PreparePictures() { pictures.Prepare(); }

    /// Both sides of every piece still to find.
    const Pieces& GetHuntingPieces() const { return remainingHuntingPieces; }
    Pieces GetHuntingPiecesByID(int32_t pieceID) const;
    /// These count differences, not sides.
    int RemainingPieceCount() const { return static_cast<int>(remainingHuntingPieces.size()) / 2; }
    int PieceCount() const { return sideCount / 2; }
    /// The piece still to find at a canvas point; of several, the one whose centre is nearest. Null when there is none.
    HuntingPieceController* PieceAt(Vec2 point) const;

    /// Marks both sides. The last piece raises `PhotoCleared`.
    void MarkAsHunted(int32_t pieceID, int finderSlot);
    void NotifyPhotoTimeOutEvent() { events.Notify(HuntingPhotoEvent::PhotoTimeOut, this); }

    void ListenHuntingPhotoEvent(Handler handler) { events.AddListener(std::move(handler)); }
    void RemoveHuntingPhotoEvent(const Handler& handler) { events.RemoveListener(handler); }

    void OnDestroy() override;

private:
    void OnPieceHunted(HuntingPieceEvent event, HuntingPieceController* piece);

    Pieces remainingHuntingPieces;
    int sideCount = 0;
    std::vector<Ref<Object>> objects;
    PhotoPictures pictures;
    std::vector<Ref<Image>> atlasImages;
    EventWithDataNotificaitonCenter<HuntingPhotoEvent, HuntingPhotoController*> events;
};

}  // namespace glintrove
