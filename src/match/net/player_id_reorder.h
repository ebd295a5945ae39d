#pragma once

#include "match/rules/seats.h"

/// Between seats and screen slots, so that the local player always shows in slot 0.
namespace glintrove::PlayerIDReorder {

/// From the waiting room, else from the room's seat table, else as last known.
int OwnSeat();
/// Forgets the last known seat.
void Reset();

int GetIndexForPlayerIndex(int seat);
int GetPlayerIndexForIndex(int slot);
/// Flags by seat to flags by screen slot.
PerSeat<bool> GetTargetArrayWithTargetPlayer(const PerSeat<bool>& bySeat);

}  // namespace glintrove::PlayerIDReorder
