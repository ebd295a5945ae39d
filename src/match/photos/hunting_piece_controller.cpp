/*
 * Tests a piece's hit shape and marks the piece as found, which shows its mark and tells the
 * listeners.
 */
#include "match/photos/hunting_piece_controller.h"

#include "engine/physics/collider.h"
#include "match/photos/correct_mark.h"

namespace glintrove {

bool HuntingPieceController::Contains(Vec2 point) const {
    const Collider* shape = Get<Collider>();
    return shape && shape->ContainsCanvasPoint(point);
}

void HuntingPieceController::MarkAsHunted(int finderSlot) {
    // The flag is set before listeners run, so a repeated call stops here.
    if (std::exchange(hunted, true)) return;
    correctMark->Show(finderSlot);
    events.Notify(HuntingPieceEvent::Hunted, this);
}

}  // namespace glintrove
