#pragma once

#include "data/match/match_records.h"

namespace glintrove {

/// How one seat has played. Each player counts for itself and keeps its element of the room's six lists.
struct SeatStatistics {
    int32_t correctCount = 0;
    int32_t wrongCount = 0;
    int32_t quickCount = 0;
    /// Claims since the last wrong tap, whether or not they were accepted.
    int32_t comboCount = 0;
    int32_t maxCombo = 0;
    double lastSolveTime = 0;

    void CountClaim();
    void CountFind(bool isQuick, double matchTime);
    void CountWrongTap();
    bool IsPerfect() const { return wrongCount == 0 && correctCount > 0; }

    /// Writes the lists whose element differs. A list travels whole, so a write can undo the other player's; calling
    /// this again after each change in the room puts that right.
    void Publish(int seat) const;
    static SeatStatistics FromRoom(int seat);
    static void ResetInRoom();

    /// Without the player's id, rank and score.
    GameEndUserGameInfo ToReport() const;
};

}  // namespace glintrove
