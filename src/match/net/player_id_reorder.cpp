/*
 * Converts between seats and slots relative to the local player's own seat, which is remembered
 * for when it cannot be looked up.
 */
#include "match/net/player_id_reorder.h"

#include "engine/scene/shared.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/seat_table.h"

namespace glintrove::PlayerIDReorder {
namespace {

struct LastKnown {
    int seat = 0;
};

}  // namespace

int OwnSeat() {
    int& seat = Shared<LastKnown>().seat;
    if (const DataTransferController* own = DataTransferController::GetSelfControl()) {
        seat = own->playerIndex;
    } else {
        // With neither a controller nor a seat in the room, the last known seat stays, or 0 after
        // Reset.
        seat = SeatTable::OwnSeatInRoom().value_or(seat);
    }
    return seat;
}

void Reset() {
    Shared<LastKnown>().seat = 0;
}

int GetIndexForPlayerIndex(int seat) {
    return SlotOfSeat(seat, OwnSeat());
}

int GetPlayerIndexForIndex(int slot) {
    return SeatOfSlot(slot, OwnSeat());
}

PerSeat<bool> GetTargetArrayWithTargetPlayer(const PerSeat<bool>& bySeat) {
    PerSeat<bool> bySlot{};
    // If slot 0 maps to seat 1, bySlot[0] takes bySeat[1].
    for (int slot = 0; slot < SEAT_COUNT; ++slot) bySlot[slot] = bySeat[GetPlayerIndexForIndex(slot)];
    return bySlot;
}

}  // namespace glintrove::PlayerIDReorder
