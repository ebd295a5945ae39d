#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "support/journey.h"

namespace glintrove {
namespace {

using testing::HasSubstr;
using StartUp = Journey;

TEST_F(StartUp, ANewPlayerRegistersAndIsSignedInAtTheNextLaunch) {
    DrivenGame game = Launch();
    game.Step(2);
    game.Shot("first_logo");
    game.Step(4);
    game.Shot("second_logo");
    game.WaitUntilTappable("guestButton");
    game.Shot("start");

    game.Tap("guestButton");
    game.Tap("playerNameInputField");
    game.Type("  ");
    game.Tap("registerButton");
    EXPECT_TRUE(game.ShowsText("Please enter your name"));
    game.Tap("playerNameInputField");
    game.Type("</color>Al");
    game.Tap("registerButton");
    EXPECT_TRUE(game.ShowsText("Please select your gender"));
    game.Tap("maleButton");
    game.Shot("new_account");
    game.Tap("registerButton");
    game.WaitFor("soloButton");
    game.Shot("title");
    game.WaitUntilGone("LayerTitle");
    EXPECT_EQ(game.TextOf("playername"), "</color>Al");

    game.Quit();
    game.Relaunch();
    game.WaitFor("soloButton");
    EXPECT_EQ(game.TextOf("playername"), "</color>Al");
}

TEST_F(StartUp, TheLobbyShowsAVeteransBalancesAndOpensItsOwnScreens) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    const Balances balances = backend.BalancesOf(account);
    EXPECT_EQ(game->TextOf("coin"), std::to_string(balances.coins));
    EXPECT_EQ(game->TextOf("diamond"), std::to_string(balances.gems));
    EXPECT_EQ(game->TextOf("lv"), std::to_string(balances.level));
    game->Shot("lobby");

    game->Tap("settingsButton");
    game->Tap("toggleBGM");
    game->Shot("settings");
    game->PressKey("Escape");
    game->Tap("leftSideTabButton");
    game->WaitUntilTappable("newsButton");
    game->Shot("side_panel");
    game->Tap("newsButton");
    game->WaitFor("NoticeNode");
    game->Step(0.5F);
    game->Shot("news");
    game->PressKey("Escape");

    const Vec2 handle = game->Find("leftSideTabButton").rect.Centre() + Vec2(15, 0);
    game->Drag(handle, {0, handle.y});
    game->WaitUntilTappable("soloButton", 2);
}

}  // namespace
}  // namespace glintrove
