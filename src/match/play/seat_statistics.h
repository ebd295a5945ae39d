#pragma once

#include "data/match/match_records.h"

namespace glintrove {

/// How one seat has played. Each player counts for itself and keeps its element of the room's seven lists.
struct SeatStatistics {
    int32_t correctCount = 0;
    int32_t wrongCount = 0;
    int32_t quickCount = 0;
    /// Claims since the last wrong tap, whether or not they were accepted.
    int32_t comboCount = 0;
    int32_t maxCombo = 0;
    /// The turn's time at the last find in this turn; 0 before one.
    double lastSolveTime = 0;
    /// What the finds took, each from the turn's start or from the find before it in the same turn.
    double solveTime = 0;

    void CountClaim();
    void CountFind(bool isQuick, double turnTime);
    void StartTurn() { lastSolveTime = 0; }
    void CountWrongTap();
    bool IsPerfect() const { return wrongCount == 0 && correctCount > 0; }

    /// Writes the lists whose element differs. A list travels whole, so a write can undo the other player's; calling
    /// this again after each change in the room puts that right.
    void Publish(int seat) const;
    static SeatStatistics FromRoom(int seat);
    static void ResetInRoom();
    /// On the master: a turn starts afresh also for whoever is away.
    static void StartTurnInRoom();

    /// Without the player's id, rank and score.
    GameEndUserGameInfo ToReport() const;
};

}  // namespace glintrove
