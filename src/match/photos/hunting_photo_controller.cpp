/*
 * Keeps track of which pieces of one photo are still to be found, and shows or hides what belongs
 * to it. A found piece reports back through its event, which shortens the list and finally raises
 * `PhotoCleared`. Adopted objects follow the photo's visibility, while its sprite and the atlas
 * images follow its decoded pictures.
 */
#include "match/photos/hunting_photo_controller.h"

#include <glm/geometric.hpp>

namespace glintrove {

void HuntingPhotoController::AddHuntingPieces(HuntingPieceController& piece) {
    remainingHuntingPieces.emplace_back(&piece);
    // Counts sides and does not go down: with ten pieces it stays 20, so after one find
    // PieceCount() is still 10 and RemainingPieceCount() 9.
    ++sideCount;
    piece.ListenHuntingPieceEvent({this, &HuntingPhotoController::OnPieceHunted});
}

void HuntingPhotoController::Adopt(Object& object) {
    object.SetActive(false);
    objects.emplace_back(&object);
}

void HuntingPhotoController::SetShown(bool isShown) {
    if (isShown && !pictures.IsDecoded()) {
        const PhotoPictures::Decoded& decoded = pictures.Get();
        photo.texture = decoded.picture;
        for (const auto& image : atlasImages) {
            if (image) image->sprite.texture = decoded.atlas;
        }
    }
    for (const auto& object : objects) object->SetActive(isShown);
}

void HuntingPhotoController::ReleasePictures() {
    pictures.Release();
    // While the pictures stay decoded the textures must stay too, because SetShown skips setting
    // them in that case.
    if (pictures.IsDecoded()) return;
    photo.texture = nullptr;
    for (const auto& image : atlasImages) {
        if (image) image->sprite.texture = nullptr;
    }
}

HuntingPhotoController::Pieces HuntingPhotoController::GetHuntingPiecesByID(int32_t pieceID) const {
    Pieces sides;
    std::ranges::copy_if(remainingHuntingPieces, std::back_inserter(sides),
                         [pieceID](const auto& piece) { return piece->pieceID == pieceID; });
    return sides;
}

HuntingPieceController* HuntingPhotoController::PieceAt(Vec2 point) const {
    const auto distance = [point](const HuntingPieceController& piece) {
        return glm::distance(piece.GetObject().CanvasPosition(), point);
    };
    HuntingPieceController* nearest = nullptr;
    for (const auto& piece : remainingHuntingPieces) {
        // A hit shape may reach over the edge of its copy, onto the other.
        const bool isHit = piece->Contains(point) && piece->GetObject().Parent()->ContainsCanvasPoint(point);
        // The strict comparison keeps the piece added first when two centres are equally near.
        if (isHit && (!nearest || distance(*piece) < distance(*nearest))) nearest = piece;
    }
    return nearest;
}

void HuntingPhotoController::MarkAsHunted(int32_t pieceID, int finderSlot) {
    // Walks a copy, because each side's event leads to OnPieceHunted, which erases from
    // `remainingHuntingPieces`.
    for (const auto& side : GetHuntingPiecesByID(pieceID)) side->MarkAsHunted(finderSlot);
}

void HuntingPhotoController::OnPieceHunted(HuntingPieceEvent /*event*/, HuntingPieceController* piece) {
    std::erase_if(remainingHuntingPieces, [piece](const auto& remaining) { return remaining == piece; });
    // Both sides of the last piece pass here: the first leaves one entry, the second none, so the
    // event is raised once.
    if (remainingHuntingPieces.empty()) events.Notify(HuntingPhotoEvent::PhotoCleared, this);
}

void HuntingPhotoController::OnDestroy() {
    // These lie under the board and do not go with this component; some may already be gone.
    for (const auto& object : objects) {
        if (object) object->Destroy();
    }
}

}  // namespace glintrove
