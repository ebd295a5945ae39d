/*
 * Runs the whole game inside the test's process against a real backend and brings it to the first
 * turn of a match. The waits go through Until, which steps the game and polls the guest, so both
 * sides of a room move on together. The public Start methods enter a match in their own ways and
 * then share AwaitFirstTurn.
 */
#include "support/live_game.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "app/menu/menu_matchmaking.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "data/tables/data_stages.h"
#include "devtools/launch.h"
#include "engine/scene/time.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "match/photos/photo_board.h"

namespace glintrove {

LiveGame::LiveGame() {
    // The members are built in the order of their declaration, so the backend, its account and the
    // engine all exist by now.
    LaunchGame(backend.SettingsFile(), account.Argument());
    Until([] {
        const GameStateManager* states = GameStateManager::Existing();
        return states && dynamic_cast<GameState_Lobby*>(states->Peek());
    });
}

void LiveGame::Until(const std::function<bool()>& condition, float seconds) {
    const auto holds = [&] {
        if (guest) guest->client.Poll();
        return condition();
    };
    if (robot.StepUntil(holds, seconds)) return;
    // The robot steps faster than the clock, so what waits on the backend is given the same time on the clock too.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // With 60 seconds given, a condition that never holds costs up to 60 seconds of game time
    // above, then 60 on the clock here, at the pace of real frames.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the game did not get there in time");
        std::this_thread::sleep_for(std::chrono::duration<float>(1.0F / FRAMES_PER_SECOND));
        robot.Frames();
    }
}

void LiveGame::AwaitGuest() {
    constexpr RoomKey<int32_t> MARK{"TestMark"};
    // On the first call the guest sets mark 1 and the game waits to see it, then the game sets 2
    // and waits until the guest sees that. The marks only grow, so one left from an earlier call
    // cannot end a wait too soon.
    guest->client.SetRoomProperty(std::string(MARK.name), ++guestMarks);
    Until([&] { return GetRoomProperty(MARK) == guestMarks; });
    SetRoomProperty(MARK, ++guestMarks);
    Until([&] { return *FindProperty<int32_t>(guest->client.Room()->properties, MARK.name) == guestMarks; });
    robot.Frames();
}

GameManager& LiveGame::StartStage(const std::string& stageId) {
    MenuMatchmaking::Instance()->EnterSoloGame(DataStages::Find(stageId));
    return AwaitFirstTurn();
}

void LiveGame::SearchOpponent() {
    MenuMatchmaking::Instance()->JoinLobby();
    Until([] { return DataTransferController::GetSelfControl(); });
}

GameManager& LiveGame::StartVersusComputer() {
    SearchOpponent();
    return AwaitFirstTurn();
}

GameManager& LiveGame::StartVersusGuest(const std::string& characterId, int32_t characterLevel) {
    guestAccount = backend.AddAccount();
    // The game searches first, because the guest needs the name of the room this opens.
    SearchOpponent();
    const std::string ticket =
        backend.Call(guestAccount, "room_ticket", nlohmann::json::object())["response"]["ticket"];
    guest.emplace(std::to_string(guestAccount.id), Net().Room()->name, ticket);
    guest->client.SetPlayerProperty(std::string(PlayerKeys::CHARACTER_LEVEL.name), characterLevel);
    guest->Introduce(characterId);
    Until([&] { return !guest->client.Room()->scene.empty(); });
    // No second game runs behind the guest, so it has to report by hand that its match has started
    // and that it is ready.
    guest->Send(GAME_MANAGER_VIEW, message::SendGameManagerStartedToMasterClient{});
    guest->Send(GAME_MANAGER_VIEW, message::SendReadyStartCountToServer{});
    return AwaitFirstTurn();
}

GameManager& LiveGame::AwaitFirstTurn() {
    Until([] { return GameManager::Instance() && GameManager::Instance()->IsTurnRunning(); });
    return *GameManager::Instance();
}

Vec2 LiveGame::PointOnPiece() const {
    return GameManager::Instance()->GetCurrentHuntingPhoto()->GetHuntingPieces().at(0)->GetObject().CanvasPosition();
}

Vec2 LiveGame::PointOnNothing() const {
    const GameManager& match = *GameManager::Instance();
    // Draws points until one is on the photo but on no piece. It needs a match in play and a photo
    // with some free space, or it would not end.
    for (;;) {
        const Vec2 point = CANVAS.At({Shared<Random>().Value(), Shared<Random>().Value()});
        if (match.board->IsOnPhoto(point) && !match.GetCurrentHuntingPhoto()->PieceAt(point)) return point;
    }
}

}  // namespace glintrove
