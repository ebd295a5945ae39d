#pragma once

#include "core/notification_center.h"
#include "data/photos/photo_data.h"
#include "engine/scene/component.h"

namespace glintrove {

class CorrectMark;

enum class HuntingPieceEvent { Hunted };

/// One side of a difference. Each copy of the photo has its own object for the piece, with the same id and hit shape;
/// only one of the two draws the image.
class HuntingPieceController final : public Component {
public:
    using Handler = Callback<HuntingPieceEvent, HuntingPieceController*>;

    static constexpr const char* TAG = "HuntingPiece";

    /// Unique within the match.
    int32_t pieceID = 0;
    DIFFICULTY difficulty = DIFFICULTY::NORMAL;
    float scoreMultiplier = 1;
    bool hunted = false;
    Ref<CorrectMark> correctMark;

    /// Whether its hit shape covers that canvas point.
    bool Contains(Vec2 point) const;
    /// Shows the mark in the colour of the finder's screen slot. Acts once.
    void MarkAsHunted(int finderSlot);

    void ListenHuntingPieceEvent(Handler handler) { events.AddListener(std::move(handler)); }
    void RemoveHuntingPieceEvent(const Handler& handler) { events.RemoveListener(handler); }

private:
    EventWithDataNotificaitonCenter<HuntingPieceEvent, HuntingPieceController*> events;
};

}  // namespace glintrove
