/*
 * Drives the developer cheats inside a live game, with a backend, a robot that taps and real
 * matches. The cheats are reached through their layers or static functions, and their effect is
 * read where the game keeps it: the backend's record, the running match, the launcher's version or
 * the active scene. Many effects arrive some frames later, so the tests wait with Until before
 * they look.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/menu/game_menu_ui_manager.h"
#include "app/scene_layers.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "devtools/debug_functions.h"
#include "devtools/layer_ai_test_options.h"
#include "devtools/layer_developer_options.h"
#include "devtools/net_test/test_launcher.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/play/computer_opponent.h"
#include "match/play/game_timer.h"
#include "server/account/player_account_manager.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

class Cheats : public testing::Test, protected LiveGame {
protected:
    // Reads the backend's own record, so a win counts only once it has arrived there.
    int64_t Wins() const { return backend.Record(account, "user_game_stat")["winner"]; }
};

TEST_F(Cheats, AFakedWinPaysAndTheComputersTuningActsInARunningMatch) {
    const int64_t wins = Wins();
    DebugFunctions::GainEXP();
    Until([&] { return Wins() == wins + 1; });

    GameManager& match = StartVersusComputer();
    auto& options = SpawnOn<LayerAITestOptions>(SceneLayer::Prompts);
    options.debug_coolDownMin->SetText("0.1");
    options.debug_coolDownMax->SetText("0.2");
    options.debug_wrongPercentage->SetText("100");
    options.debug_aiUsePowerupPercentage->SetText("0");
    options.ApplyTestSettings();
    options.Close();
    // The field takes a percentage and the opponent a fraction, so "100" arrives as 1.
    EXPECT_EQ(match.computer->overrides.debug_wrongPercentage, 1);
    // Its usual pace is one action in eight seconds or more; the next comes at the new pace.
    robot.Step(12);
    EXPECT_EQ(match.Scores()[1], 0) << "the computer only taps wrong, and often";
}

TEST_F(Cheats, TheDeveloperOptionsShortenARunningMatchAndMoveMatchmakingToItsOwnVersion) {
    GameManager& match = StartVersusComputer();
    auto& options = SpawnOn<LayerDeveloperOptions>(SceneLayer::Prompts);
    robot.Frames();
    EXPECT_EQ(options.userID->text, fmt::format("User ID: {}", PlayerAccountManager::GetInstance()->PlayerID()));
    const int photosLeft = match.GetRemainingPhotoCount();
    robot.Tap(*Robot::FindByName("roundTime30").at(0));
    EXPECT_EQ(match.timer->GetTimePerPhoto(), 30 / VERSUS_PHOTO_COUNT);
    // The test finds no difference itself, so a photo must run out by its share of the 30 seconds;
    // three more are allowed for the change.
    Until([&] { return match.GetRemainingPhotoCount() < photosLeft; }, 30.0F / VERSUS_PHOTO_COUNT + 3);

    robot.Tap(*Robot::FindByName("ratio91").at(0));
    EXPECT_EQ(std::tie(match.pieceCounts.premadeHard, match.pieceCounts.attach, match.pieceCounts.filter),
              std::tuple(1, 4, 5));

    const NetworkLauncher& launcher = *NetworkLauncher::GetInstance();
    LayerDeveloperOptions::Set5Photos();
    robot.Tap(*Robot::FindByName("fivePhotos").at(0));
    // Five photos were chosen twice, by call and by tap, yet the version carries a single "b". The
    // suffix must not pile up, or the two sides of a room would not agree on it.
    EXPECT_EQ(launcher.gameVersion, launcher.originalGameVersion + "b");
    robot.Tap(*Robot::FindByName("fifteenPhotos").at(0));
    EXPECT_EQ(launcher.gameVersion, launcher.originalGameVersion);
}

TEST_F(Cheats, TheRoomTestLeadsBackToTheMenuWithoutItsLauncher) {
    Shared<World>().AddScene(TestLauncher::SCENE, TestLauncher::Scene);
    Shared<World>().LoadScene(TestLauncher::SCENE);
    Until([] { return TestLauncher::Instance(); });
    TestLauncher::Instance()->Connect();
    Until([] { return Net().InRoom(); });

    TestLauncher::Instance()->BackToMenu();
    // The menu alone is not enough: the lobby must also be the state on top before the connection
    // and the leftovers are checked.
    Until([] {
        return GameMenuUIManager::Instance() && dynamic_cast<GameState_Lobby*>(GameStateManager::GetInstance()->Peek());
    });
    EXPECT_FALSE(Net().IsConnected());
    EXPECT_TRUE(Shared<World>().FindAll<TestLauncher>().empty()) << "it would answer the game's matchmaking";
}

}  // namespace
}  // namespace glintrove
