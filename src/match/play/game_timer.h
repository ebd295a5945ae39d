#pragma once

#include "match/net/match_messages.h"
#include "match/net/net_behaviour.h"

namespace glintrove {

/// The match clock. The master starts each turn for everybody with one message; from then on each client reads the
/// room's shared clock, or offline the game's own.
class GameTimer final : public NetBehaviour {
public:
    /// Raised in every frame in which the clock counts and the turn's time is over.
    Event<> timeUp;
    /// Raised on every client when a turn's clock starts, also after a continue.
    Event<> turnStarted;

    /// The match's seconds are divided evenly among so many turns.
    void SetUp(int32_t matchSeconds, int turnCount);

    /// The match's length from now on: at once here, and for the others from the master's next turn.
    void SetMaxTime(int32_t seconds) { maxTime = seconds; }

    /// Master only.
    void StartTimer();
    void StopTimer();
    /// Offline only: a running turn stands still.
    void SetPaused(bool paused);
    /// Takes the clock from the room.
    void UpdateTimer();

    bool CheckTimerCounting() const { return timerCounting; }
    /// The times keep their last value while the clock is not counting.
    double GetTurnTime() const { return turnTime; }
    /// Since the clock last started from a stop, which every turn's end is.
    double GetGameTime() const { return turnTime + turnStartTime - gameStartTime; }
    double GetGameRemainingTime() const { return maxTime - GetGameTime(); }
    int32_t GetTimePerPhoto() const { return maxTime / photoCount; }
    /// A find now earns the quick bonus.
    bool IsQuickTime() const { return turnTime < BONUS_SCORE_TIME; }

    void Awake() override;
    void Update() override;
    /// A tap in a turn's last frame must see that the turn is over.
    int UpdateOrder() const override { return -1; }

private:
    static constexpr double BONUS_SCORE_TIME = 5;

    void SendStartTimeToClient(const message::SendStartTimeToClient& start);
    void SetCounting(bool counting);
    double Now() const;

    int32_t maxTime = 90;
    int photoCount = 1;
    double gameStartTime = 0;
    double turnStartTime = 0;
    double turnTime = 0;
    bool timerStarted = false;
    bool timerCounting = false;
    std::optional<double> pausedAt;
    double pausedSeconds = 0;
};

}  // namespace glintrove
