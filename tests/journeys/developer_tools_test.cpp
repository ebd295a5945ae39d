#include "journeys/match_play.h"
#include "support/journey.h"

namespace glintrove {
namespace {

using DeveloperTools = Journey;

TEST_F(DeveloperTools, AskedForTheyLieOverTheLobbyAndTheMatchAndOtherwiseNowhere) {
    const TestAccount account = backend.AddAccount();
    const auto plain = LaunchToLobby(account);
    StartStage(*plain, "stage_10_level_1");
    EXPECT_FALSE(plain->Shows("DeveloperTools"));
    plain->Quit();

    const auto game = LaunchToLobby(account, {.isDeveloperMode = true});
    EXPECT_TRUE(game->Shows("DebugGUI"));
    EXPECT_TRUE(game->Shows("DebugNet"));
    game->Shot("lobby");
    StartStage(*game, "stage_10_level_1");
    EXPECT_TRUE(game->Shows("DeveloperTools/DebugNet"));
    game->PressKey("ShiftTab");
    // The room inspector's button, in the top left corner.
    game->TapAt({30, 20});
    game->Step(0.5F);
    FindPiece(*game);
    game->Shot("match");
    // The inspector's close button, then the cheats' button that opens the developer options over the match.
    game->TapAt({38, 35});
    game->TapAt({712, 697});
    game->WaitFor("LayerDeveloperOptions/roundTime30");
    game->Step(1);
    game->Shot("developer-options");
}

TEST_F(DeveloperTools, TwoRoomTestsMeetInARoom) {
    // The cheats' button that opens the room test, and the test's button that connects.
    constexpr Vec2 ROOM_TEST{568, 697}, CONNECT{48, 160};
    const TestAccount host = backend.AddAccount(), guest = backend.AddAccount();
    const auto first = LaunchToLobby(host, {.isRealTime = true, .isDeveloperMode = true});
    const auto second = LaunchToLobby(guest, {.isRealTime = true, .isDeveloperMode = true});
    const auto awaitLine = [](DrivenGame& game, const std::string& line) {
        for (int i = 0; i < 100 && game.LogText().find(line) == std::string::npos; ++i) game.Step(0.1F);
        EXPECT_THAT(game.LogText(), testing::HasSubstr(line));
    };
    for (DrivenGame* game : {first.get(), second.get()}) {
        game->TapAt(ROOM_TEST);
        game->WaitFor("TestLauncher");
        game->Step(0.5F);
    }
    const std::string room = "OnJoinedRoom: " + std::to_string(host.id);
    first->TapAt(CONNECT);
    awaitLine(*first, room);
    second->TapAt(CONNECT);
    awaitLine(*second, room);
    awaitLine(*first, "OnNetPlayerConnected: 2");
    first->Step(0.5F);
    first->Shot("met");
    // The panel's last button, below the two players.
    first->TapAt({90, 354});
    ReachLobby(*first);
}

}  // namespace
}  // namespace glintrove
