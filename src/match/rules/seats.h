#pragma once

#include <array>
#include <cstdint>

namespace glintrove {

/// A match always has four seats. Those that do not take part hold placeholders.
constexpr int SEAT_COUNT = 4;

template <class T>
using PerSeat = std::array<T, SEAT_COUNT>;

constexpr bool IsSeat(int seat) {
    return seat >= 0 && seat < SEAT_COUNT;
}

/// Everything is drawn by screen slot. The local player has slot 0, and the other seats keep their order.
constexpr int SlotOfSeat(int seat, int ownSeat) {
    if (seat == ownSeat) return 0;
    return seat < ownSeat ? seat + 1 : seat;
}

constexpr int SeatOfSlot(int slot, int ownSeat) {
    if (slot == 0) return ownSeat;
    return slot <= ownSeat ? slot - 1 : slot;
}

}  // namespace glintrove
