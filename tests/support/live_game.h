#pragma once

#include "engine/engine.h"
#include "engine/input/robot.h"
#include "match/game_manager.h"
#include "support/backend_process.h"
#include "support/room_guest.h"

namespace glintrove {

/// The whole game in this process, in the lobby of a real backend, for what a journey cannot see or time.
/// Whatever does not come about in time throws.
class LiveGame {
public:
    LiveGame();

    /// Each returns when the first turn is running.
    GameManager& StartStage(const std::string& stageId);
    GameManager& StartVersusComputer();
    /// The game is the master, in seat 0; `guest` takes seat 1 with that character at that level.
    GameManager& StartVersusGuest(const std::string& characterId = "sprig", int32_t characterLevel = 1);

    /// Steps the game, and polls the guest once a frame. Fails only when `seconds` have passed both in the game and on
    /// the clock.
    void Until(const std::function<bool()>& condition, float seconds = 60);
    /// Waits until the game has dealt with all that the guest has sent.
    void AwaitGuest();

    /// Canvas points on the photo in play: on a piece still to find, and on none.
    Vec2 PointOnPiece() const;
    Vec2 PointOnNothing() const;

    BackendProcess backend;
    TestAccount account = backend.AddAccount();
    TestAccount guestAccount;
    TempFolder home;
    Engine engine{{.homeFolder = home.Path()}};
    Robot robot{engine};
    std::optional<RoomGuest> guest;

private:
    void SearchOpponent();
    GameManager& AwaitFirstTurn();

    int32_t guestMarks = 0;
};

}  // namespace glintrove
