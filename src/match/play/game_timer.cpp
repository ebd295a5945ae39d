/*
 * Keeps the clock of the match as start times and derives the turn's time from them in each frame,
 * so clients that share a clock agree without further messages. The start message sets the times
 * on its receivers, and the master copies them into the room, where UpdateTimer finds them for a
 * client that has to rebuild its state. StopTimer ends a run: the next start message begins a new
 * game time.
 */
#include "match/play/game_timer.h"

#include "engine/scene/time.h"
#include "match/net/net_session.h"

namespace glintrove {
namespace {

// In seconds; lengths from a message or the room are held to it.
constexpr int32_t LONGEST_MATCH = 3600;

bool IsMatchLength(int32_t seconds) {
    return seconds > 0 && seconds <= LONGEST_MATCH;
}

// Infinity and NaN count as missing, since they would spoil all later arithmetic.
double FiniteOr(std::optional<double> time, double fallback) {
    return time && std::isfinite(*time) ? *time : fallback;
}

}  // namespace

void GameTimer::Awake() {
    Shared<NetSession>().Register(GAME_TIMER_VIEW, *this);
    Handle(this, &GameTimer::SendStartTimeToClient);
}

void GameTimer::SetUp(int32_t matchSeconds, int turnCount) {
    maxTime = matchSeconds;
    photoCount = turnCount;
}

double GameTimer::Now() const {
    // Offline, time spent paused is taken out: at 50 seconds with 8 paused, the clock reads 42.
    return Net().IsOffline() ? Time::Now() - pausedSeconds : Net().Time();
}

void GameTimer::StartTimer() {
    Send(message::SendStartTimeToClient{Now(), maxTime});
}

void GameTimer::SendStartTimeToClient(const message::SendStartTimeToClient& start) {
    // Checked before anything is stored, so a bad message leaves the clock untouched.
    if (!std::isfinite(start.time) || !IsMatchLength(start.maxTime)) return WarnOfDropped(start.KIND);
    maxTime = start.maxTime;
    turnStartTime = start.time;
    turnTime = 0;
    // Only the first start after a stop sets the game's start; later ones move just the turn's.
    if (!std::exchange(timerStarted, true)) {
        gameStartTime = start.time;
        SetAsMaster(RoomKeys::TIMER_STARTED, true);
        SetAsMaster(RoomKeys::MAX_TIME, maxTime);
    }
    SetAsMaster(RoomKeys::TURN_START_TIME, turnStartTime);
    SetCounting(true);
    // Last, since a returning player takes this key as the sign that the others are there.
    SetAsMaster(RoomKeys::GAME_START_TIME, gameStartTime);
    turnStarted();
}

void GameTimer::StopTimer() {
    timerStarted = false;
    SetCounting(false);
}

void GameTimer::SetPaused(bool paused) {
    // The moment is noted only if the clock was counting, so unpausing cannot start a clock that
    // was stopped before the pause.
    if (paused && timerCounting) {
        pausedAt = Time::Now();
        SetCounting(false);
    } else if (!paused && pausedAt) {
        pausedSeconds += Time::Now() - *std::exchange(pausedAt, std::nullopt);
        SetCounting(true);
    }
}

void GameTimer::SetCounting(bool counting) {
    timerCounting = counting;
    SetAsMaster(RoomKeys::TIMER_COUNTING, counting);
}

void GameTimer::UpdateTimer() {
    // A start message that came during the rebuild is newer than the room's keys.
    if (timerCounting && turnStartTime > FiniteOr(GetRoomProperty(RoomKeys::TURN_START_TIME), 0)) return;
    if (const auto seconds = GetRoomProperty(RoomKeys::MAX_TIME); seconds && IsMatchLength(*seconds))
        maxTime = *seconds;
    gameStartTime = FiniteOr(GetRoomProperty(RoomKeys::GAME_START_TIME), gameStartTime);
    turnStartTime = FiniteOr(GetRoomProperty(RoomKeys::TURN_START_TIME), turnStartTime);
    timerCounting = GetRoomProperty(RoomKeys::TIMER_COUNTING).value_or(timerCounting);
    // When the room's clock is counting, the next start message keeps the game's start time; when
    // it stands, that message sets a new one.
    timerStarted = timerCounting;
}

void GameTimer::Update() {
    if (!timerCounting) return;
    // Whole seconds: 90 seconds over 4 turns give 22 each.
    const double length = GetTimePerPhoto();
    // A start slightly ahead of this client's clock reads as 0, not as negative time.
    turnTime = std::clamp(Now() - turnStartTime, 0.0, length);
    if (turnTime >= length) timeUp();
}

}  // namespace glintrove
