/*
 * Runs the turn clock and the per-seat statistics in an offline match and checks their arithmetic.
 * The fixture joins a room, the robot moves time on, and the statistics travel through room
 * properties: one object publishes its counts, and another read from the same seat must come to
 * the same report.
 */
#include "match/play/game_timer.h"

#include "match/net/net_session.h"
#include "match/play/seat_statistics.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

class OfflineMatch : public EngineTest {
protected:
    OfflineMatch() {
        Net().SetOfflineMode(true);
        Net().JoinRandomRoom();
        Frames();
    }
};

TEST_F(OfflineMatch, TheClockLeavesOutEveryPauseAndEndsTheTurnOnAWholeSecond) {
    auto& timer = Object::Create("timer").Add<GameTimer>();
    bool isTimeUp = false;
    timer.timeUp.Add({&timer, [&] { isTimeUp = true; }});
    timer.SetUp(76, 5);
    timer.StartTimer();
    for (int pause = 0; pause < 2; ++pause) {
        // Two runs of 2.45 s make 4.9 s of play, just inside the 5 s of quick time; with the 20 s
        // of pauses the clock would stand at 24.9.
        robot.Step(2.45F);
        timer.SetPaused(true);
        robot.Step(10);
        timer.SetPaused(false);
    }
    Frames();
    EXPECT_TRUE(timer.IsQuickTime());
    robot.Step(0.2F);
    EXPECT_FALSE(timer.IsQuickTime());
    robot.Step(9.8F);
    EXPECT_FALSE(isTimeUp);
    robot.Step(0.2F);
    EXPECT_TRUE(isTimeUp);

    timer.StopTimer();
    // Neither lifting a pause nor a start message with a NaN or a negative number may set a
    // stopped clock going.
    timer.SetPaused(true);
    timer.SetPaused(false);
    timer.Send(message::SendStartTimeToClient{NAN, 75});
    timer.Send(message::SendStartTimeToClient{0, -1});
    robot.Step(3);
    EXPECT_FALSE(timer.CheckTimerCounting());
    // About 15.1 s have run, yet 15 whole seconds are taken off, which leaves 61.
    EXPECT_EQ(timer.GetGameRemainingTime(), 76 - 15);
}

TEST_F(OfflineMatch, StatisticsKeepTheOtherSeatsAndRepairTheirOwn) {
    SeatStatistics own;
    own.CountClaim();
    own.CountFind(true, 3);
    own.CountClaim();
    own.CountFind(false, 9);
    own.CountWrongTap();
    own.Publish(1);
    // Seat 0 now has 5 finds and seat 1 has lost its own. The second Publish must put back seat
    // 1's 2 and leave the 5 alone.
    SetRoomProperty(RoomKeys::CORRECT_COUNT_LIST, {5, 0});
    own.Publish(1);

    const GameEndUserGameInfo report = SeatStatistics::FromRoom(1).ToReport();
    EXPECT_EQ((std::array{report.solve, report.quickSolve, report.combo, report.fault}),
              (std::array<int64_t, 4>{2, 1, 2, 1}));
    // Find times count from the turn's start, so the finds at 3 s and 9 s took 3 s and 6 s: 9 / 2
    // = 4.5.
    EXPECT_EQ(report.averageSolveTime, 4.5);
    EXPECT_EQ(SeatStatistics::FromRoom(0).correctCount, 5);
    EXPECT_EQ(SeatStatistics::FromRoom(3).ToReport().averageSolveTime, 0);
}

TEST_F(OfflineMatch, AnotherSeatsCountsBeyondWhatAReportMayHoldReadAsNone) {
    // The game server refuses a report in which a count passes 10,000.
    for (const int32_t count : {10'000, 10'001, 1'000'000}) {
        // 10,000 is still kept, while 10,001 reads as 0 rather than being cut down to the limit.
        const int32_t kept = count <= 10'000 ? count : 0;
        for (const auto key : {RoomKeys::CORRECT_COUNT_LIST, RoomKeys::QUICK_COUNT_LIST, RoomKeys::WRONG_COUNT_LIST,
                               RoomKeys::MAX_COMBO_COUNT_LIST}) {
            SetRoomProperty(key, {3, count});
        }
        const GameEndUserGameInfo report = SeatStatistics::FromRoom(1).ToReport();
        EXPECT_EQ((std::array{report.solve, report.quickSolve, report.combo, report.fault}),
                  (std::array<int64_t, 4>{kept, kept, kept, kept}))
            << count;
        EXPECT_EQ(SeatStatistics::FromRoom(0).correctCount, 3);
    }
}

TEST_F(OfflineMatch, AFindTakesTheTimeSinceTheFindBeforeItOrItsTurnsStart) {
    SeatStatistics own;
    own.CountFind(false, 10);
    own.StartTurn();
    own.CountFind(true, 2);
    EXPECT_EQ(own.ToReport().averageSolveTime, (10.0 + 2) / 2);
    own.CountFind(false, 5);
    EXPECT_EQ(own.ToReport().averageSolveTime, (10.0 + 2 + 3) / 3);

    // One who was away when the turn began takes it from the room.
    own.Publish(0);
    SeatStatistics::StartTurnInRoom();
    SeatStatistics back = SeatStatistics::FromRoom(0);
    // Measured from the new turn's start and not from the find at 5 s, so it adds 4 s.
    back.CountFind(false, 4);
    EXPECT_EQ(back.ToReport().averageSolveTime, (10.0 + 2 + 3 + 4) / 4);
}

}  // namespace
}  // namespace glintrove
