/*
 * Tallies a seat's finds, claims and wrong taps in plain fields and exchanges them with the room,
 * where each figure is a list with one element per seat. ForEachList is the one place that pairs a
 * field with its room key; publishing, reading back and resetting all go through it. Lists read
 * from the room pass through ListInRoom first, so a seat can index them whatever the room held.
 */
#include "match/play/seat_statistics.h"

#include "match/net/net_session.h"
#include "match/rules/seats.h"

namespace glintrove {
namespace {

// Statistics is deduced as const for Publish and ResetInRoom and as writable for FromRoom. The
// visitor has to be generic, because some keys hold lists of integers and others lists of doubles.
template <class Statistics, class Visit>
void ForEachList(Statistics& statistics, Visit visit) {
    visit(RoomKeys::CORRECT_COUNT_LIST, statistics.correctCount);
    visit(RoomKeys::WRONG_COUNT_LIST, statistics.wrongCount);
    visit(RoomKeys::QUICK_COUNT_LIST, statistics.quickCount);
    visit(RoomKeys::LAST_SOLVE_TIME_LIST, statistics.lastSolveTime);
    visit(RoomKeys::SOLVE_TIME_LIST, statistics.solveTime);
    visit(RoomKeys::COMBO_COUNT_LIST, statistics.comboCount);
    visit(RoomKeys::MAX_COMBO_COUNT_LIST, statistics.maxCombo);
}

/// Always four elements, none negative or absurd. A count is absurd beyond what the game server takes in a report,
/// so that another player's list cannot have the master's report refused.
template <class T>
std::vector<T> ListInRoom(RoomKey<std::vector<T>> key) {
    constexpr T LIMIT = std::is_integral_v<T> ? 10'000 : 1'000'000;
    std::vector<T> list = GetRoomProperty(key).value_or(std::vector<T>());
    // A missing or short list is filled up with zeros and a long one is cut. A NaN fails the
    // comparisons below and becomes 0 too.
    list.resize(SEAT_COUNT);
    for (T& element : list) element = element >= 0 && element <= LIMIT ? element : 0;
    return list;
}

}  // namespace

void SeatStatistics::CountClaim() {
    maxCombo = std::max(maxCombo, ++comboCount);
}

void SeatStatistics::CountFind(bool isQuick, double turnTime) {
    ++correctCount;
    if (isQuick) ++quickCount;
    turnTime = std::max(turnTime, 0.0);
    // Finds at 10 and 25 seconds of a turn add 10 and then 15. A time that lies before the last
    // find adds 0 instead of a negative amount.
    solveTime += turnTime - std::min(lastSolveTime, turnTime);
    lastSolveTime = turnTime;
}

void SeatStatistics::CountWrongTap() {
    ++wrongCount;
    // The best combo stays in maxCombo; just the running one starts over.
    comboCount = 0;
}

void SeatStatistics::Publish(int seat) const {
    ForEachList(*this, [seat](auto key, auto own) {
        auto list = ListInRoom(key);
        // The exchange puts the own value into the list and returns what stood there, so an
        // unchanged element causes no write.
        if (std::exchange(list[seat], own) != own) SetRoomProperty(key, list);
    });
}

SeatStatistics SeatStatistics::FromRoom(int seat) {
    SeatStatistics statistics;
    ForEachList(statistics, [seat](auto key, auto& field) { field = ListInRoom(key)[seat]; });
    return statistics;
}

void SeatStatistics::ResetInRoom() {
    const SeatStatistics none;
    ForEachList(none, [](auto key, auto zero) { SetAsMaster(key, std::vector(SEAT_COUNT, zero)); });
}

void SeatStatistics::StartTurnInRoom() {
    SetAsMaster(RoomKeys::LAST_SOLVE_TIME_LIST, std::vector(SEAT_COUNT, 0.0));
}

GameEndUserGameInfo SeatStatistics::ToReport() const {
    GameEndUserGameInfo report;
    report.solve = correctCount;
    report.quickSolve = quickCount;
    report.combo = maxCombo;
    report.fault = wrongCount;
    // 45 seconds over 3 finds give 15; without a find the division is avoided.
    report.averageSolveTime = correctCount > 0 ? solveTime / correctCount : 0;
    return report;
}

}  // namespace glintrove
