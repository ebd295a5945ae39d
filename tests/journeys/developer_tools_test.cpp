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
}

}  // namespace
}  // namespace glintrove
