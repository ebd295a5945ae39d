#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/scene_layers.h"
#include "devtools/debug_functions.h"
#include "devtools/layer_ai_test_options.h"
#include "engine/widgets/input_field.h"
#include "match/play/computer_opponent.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

class Cheats : public testing::Test, protected LiveGame {
protected:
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
    EXPECT_EQ(match.computer->overrides.debug_wrongPercentage, 1);
    // Its usual pace is one action in eight seconds or more; the next comes at the new pace.
    robot.Step(12);
    EXPECT_EQ(match.Scores()[1], 0) << "the computer only taps wrong, and often";
}

}  // namespace
}  // namespace glintrove
