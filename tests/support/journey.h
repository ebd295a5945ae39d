#pragma once

#include <gmock/gmock.h>

#include "platform/rooms/room_link.h"
#include "support/backend_process.h"
#include "support/driven_game.h"

namespace glintrove {

/// The fixture of a journey: the real backend, and real games to play against it by taps.
class Journey : public testing::Test {
protected:
    DrivenGame Launch(DrivenGame::Options options = {}) { return {backend.SettingsFile(), std::move(options)}; }

    /// A game in the lobby, signed in to `account` (a new veteran unless given), with every pop-up closed.
    std::unique_ptr<DrivenGame> LaunchToLobby(DrivenGame::Options options = {}) {
        return LaunchToLobby(backend.AddAccount(), std::move(options));
    }
    std::unique_ptr<DrivenGame> LaunchToLobby(const TestAccount& account, DrivenGame::Options options = {});

    /// Starts the backend again without its accounts, so that the one a game holds is signed out.
    void ForgetEveryAccount();

    /// Has the backend settle a versus match: each player with their rank; the first is the master.
    void PlayVersusBehindTheGame(const std::vector<std::pair<TestAccount, int>>& players);

    BackendProcess backend;

private:
    /// Each player in one room of the room service, the first as its master, every other having said who it is there.
    std::vector<std::unique_ptr<RoomLink>> MeetInARoom(const std::vector<std::pair<TestAccount, int>>& players);

    int roomsBehindTheGame = 0;
};

/// Waits out the title, at start-up or after a match, and closes pop-ups until the lobby is free.
void ReachLobby(DrivenGame& game);

/// Takes a game without an account through the start screen.
void Register(DrivenGame& game, const std::string& name);

}  // namespace glintrove
