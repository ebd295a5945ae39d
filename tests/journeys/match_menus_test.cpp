/*
 * Drives the menus around a match by tapping named nodes, and compares what the screen shows with
 * what the test backend holds for the same account. A test launches one game, or two when friends
 * share a room, walks it from the lobby into the layer in question, and where something is charged
 * reads the backend's balances to see what was taken. Two helpers go through the power-up layer:
 * one opens it by the lobby's play button, the other chooses in it from a private room. Order
 * matters: a layer has to be waited for before its contents, or the absence of something, mean
 * anything.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "journeys/match_play.h"
#include "support/journey.h"

namespace glintrove {
namespace {

using MatchMenus = Journey;

// Needs the lobby on the screen, and returns with the layer open but nothing chosen in it.
void OpenPowerupSelection(DrivenGame& game) {
    game.Tap("playButton");
    game.Tap("okBtn");
    game.WaitFor("LayerPowerupSelection");
}

TEST_F(MatchMenus, TheStageArrowsWalkTheWholeMapAndPlayStartsTheStageShown) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    game->Tap("soloButton");
    game->WaitUntilTappable("stage_10_level_1");
    game->Step(1);
    game->Shot("map");
    game->Tap("stage_10_level_1");
    // Eight steps back from stage 10 end at stage 2. A tap that was lost would leave "Meadow 3",
    // and one that counted twice would overshoot.
    for (int i = 0; i < 8; ++i) game->Tap("previousStageBtn");
    EXPECT_EQ(game->TextOf("LayerStageInfo/stageText"), "Meadow 2");
    game->Tap("PupB005");
    game->Shot("detail");

    game->Tap("LayerStageInfo/playButton");
    game->WaitFor("GameManager");
    // Read as soon as the match scene is there, so the use of the power-up and the stamina must be
    // charged at the start of a stage, not with its result.
    const Balances balances = backend.BalancesOf(account);
    EXPECT_EQ(balances.powerUps.at("PupB005"), 4);
    EXPECT_LT(balances.stamina, 5);
}

// The map is left twice by Escape, once on the extra level and once on the second map, and the
// lobby's solo button has to lead back to the same place both times.
TEST_F(MatchMenus, TheMapReopensWhereItWasLeftAndTheExtraLevelAlwaysHasAWayBack) {
    const auto game = LaunchToLobby();
    game->Tap("soloButton");
    game->Tap("extraBtn");
    game->WaitFor("channelEffect");
    game->Step(1);
    game->Shot("extra");
    game->PressKey("Escape");
    game->Tap("soloButton");
    // Waiting for the effect without tapping extraBtn first proves that the extra level itself was
    // reopened. The tap that follows is then the way back to the map.
    game->WaitFor("channelEffect");
    game->Tap("extraBtn");
    game->Tap("nextChannelBtn");
    game->PressKey("Escape");

    game->Tap("soloButton");
    game->WaitUntilTappable("stage_13_level_1");
    // The next stage being closed shows that the map tells open stages from locked ones, rather
    // than taking taps everywhere.
    EXPECT_FALSE(game->Find("stage_14_level_1").isTappable);
    game->Shot("second_map");
}

TEST_F(MatchMenus, ARefusedStageLeavesAWorkingMenuAndStaminaIsBoughtOnce) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    // These matches are played through the backend while the game sits in the lobby. They use up
    // the account's stamina without the game taking part, so its menu still offers the stage and
    // the refusal has to come from the server.
    for (int i = 0; i < 5; ++i) PlayVersusBehindTheGame({{account, 1}});
    game->Tap("soloButton");
    game->Tap("stage_10_level_1");
    game->Tap("LayerStageInfo/playButton");
    game->WaitUntilTappable("LayerAlert/confirmButton");
    game->Shot("refused");
    game->Tap("LayerAlert/confirmButton");
    // The stage's own layer must still be there and usable after the alert is confirmed.
    game->WaitUntilTappable("LayerStageInfo/playButton");

    // After a fresh start the same way through the lobby leads to the offer of stamina instead of
    // the power-up selection.
    game->Quit();
    game->Relaunch();
    ReachLobby(*game);
    game->Tap("playButton");
    game->Tap("okBtn");
    game->WaitUntilTappable("buyButton");
    game->Shot("stamina");
    // The price is taken from the label before buying, so the test holds for any price: the
    // balance must drop by it exactly once.
    const int64_t gemsLeft = backend.BalancesOf(account).gems - std::stoi(game->TextOf("LayerBuyStamina/gemText"));
    // The position is kept because the layer may close after the first tap, and a tap by name
    // needs the button to be there. Three quick taps at one point stand for an impatient player;
    // if each one bought, three prices would be gone.
    const Vec2 buy = game->Find("buyButton").rect.Centre();
    for (int i = 0; i < 3; ++i) game->TapAt(buy);
    game->WaitUntilGone("LayerBuyStamina");
    EXPECT_EQ(backend.BalancesOf(account).gems, gemsLeft);
}

TEST_F(MatchMenus, PowerupsAreLimitedBySlotsRememberedAndTakenIntoAMatchAgainstTheComputer) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    auto stock = backend.BalancesOf(account).powerUps;
    OpenPowerupSelection(*game);
    game->Tap("PupA001");
    game->Shot("buffs");
    game->Tap("LayerPowerupSelection/playButton");
    // Two actives fit into the open slots. The third raises the alert, so PupB003 is not chosen
    // yet and is tapped again once the locked slot has been bought.
    for (const char* id : {"PupB001", "PupB002", "PupB003"}) game->Tap(id);
    game->Tap("LayerAlert/confirmButton");
    game->Shot("actives");
    game->Tap("lockedByPurchaseDisplay");
    game->WaitUntilTappable("LayerConfirmMessage/confirmButton");
    game->Shot("slot");
    game->Tap("LayerConfirmMessage/confirmButton");
    game->WaitUntilGone("lockedByPurchaseDisplay");
    game->Tap("PupB003");
    game->Tap("LayerPowerupSelection/playButton");
    game->WaitUntilTappable("StartWithAIBtn");
    game->Shot("searching");
    // Leaves the search before a match begins. The stock compared at the end shows that this first
    // try cost no power-ups.
    game->Tap("CancelBtn");

    OpenPowerupSelection(*game);
    // One tap for the buffs and one for the actives, with no picks in between: the four chosen
    // before must still be selected.
    game->Tap("LayerPowerupSelection/playButton");
    game->Tap("LayerPowerupSelection/playButton");
    game->Tap("StartWithAIBtn");
    game->Step(0.5F);
    game->Shot("versus");
    game->WaitFor("GameManager");
    // Each of the four falls by one, for example from 5 to 4, although they were confirmed in two
    // searches. Comparing the whole map also catches a charge for a power-up that was not chosen.
    for (const char* id : {"PupA001", "PupB001", "PupB002", "PupB003"}) --stock.at(id);
    EXPECT_EQ(backend.BalancesOf(account).powerUps, stock);
}

// The same button confirms both pages, first the buff and then the active, so the loop runs
// through them in that order. It returns once the layer has closed and the room is in front again.
void ChoosePowerups(DrivenGame& game, const char* readyButton, const char* buff, const char* active) {
    game.Tap(readyButton);
    for (const char* id : {buff, active}) {
        game.Tap(id);
        game.Tap("LayerPowerupSelection/playButton");
    }
    game.WaitUntilGone("LayerPowerupSelection");
}

// The host stays idle during the match while the guest clears the photos, which decides who wins.
TEST_F(MatchMenus, TwoFriendsMeetByRoomNameTheHostStartsAndEachTakesTheirOwnPowerups) {
    const TestAccount hostAccount = backend.AddAccount();
    const TestAccount guestAccount = backend.AddAccount();
    auto hostStock = backend.BalancesOf(hostAccount).powerUps;
    auto guestStock = backend.BalancesOf(guestAccount).powerUps;
    const auto host = LaunchToLobby(hostAccount, {.isRealTime = true});
    const auto guest = LaunchToLobby(guestAccount, {.isRealTime = true});
    guest->Tap("roomButton");
    guest->Tap("joinRoomButton");
    guest->Tap("inputText");
    guest->Type("x");
    guest->Shot("join");
    guest->Tap("joinButton");
    guest->WaitUntilTappable("LayerAlert/confirmButton");
    guest->Shot("no_such_room");
    guest->Tap("LayerAlert/confirmButton");

    host->Tap("roomButton");
    host->WaitUntilTappable("createRoomButton");
    host->Shot("choice");
    host->Tap("createRoomButton");
    host->WaitUntilTappable("hostReadyButton");
    EXPECT_TRUE(host->Shows("LayerPrivateMatch/playerName"));
    EXPECT_FALSE(host->Shows("startButton"));
    host->Shot("room_open");
    ChoosePowerups(*host, "hostReadyButton", "PupA001", "PupB001");
    EXPECT_TRUE(host->Shows("hostReadyMark"));
    // Being ready is not enough for the host: without a guest in the room there is nothing to
    // start.
    EXPECT_FALSE(host->Shows("startButton"));
    host->Shot("hosting");

    guest->Tap("inputText");
    // One Backspace is enough, because the refused name was the single letter "x" and the field
    // keeps it.
    guest->PressKey("Backspace");
    guest->Type(host->TextOf("roomIDLabel"));
    guest->Tap("joinButton");
    guest->WaitUntilTappable("joinReadyButton");
    // The button comes with the guest's arrival, before the guest has chosen power-ups.
    host->WaitUntilTappable("startButton");
    // The friend who sits already still chooses, and the host waits for them.
    ChoosePowerups(*guest, "joinReadyButton", "PupA003", "PupB002");
    guest->Shot("guest_ready");
    host->Step(1);
    host->Shot("both_seated");
    // A second after both are ready the match has still not begun, so it is the host's tap that
    // starts it.
    EXPECT_FALSE(host->Shows("GameManager"));
    host->Tap("startButton");

    AwaitFirstTurn(*guest);
    PlayOut(*guest);
    guest->WaitForText("Winner!");
    host->WaitForText("Defeat");
    host->WaitUntilTappable("okButton");
    // Against each other, not each against the computer: both show the same two scores.
    EXPECT_EQ(host->FindAll("VersusResult/score").at(0).text, guest->FindAll("VersusResult/score").at(1).text);
    EXPECT_EQ(host->FindAll("VersusResult/score").at(1).text, guest->FindAll("VersusResult/score").at(0).text);
    for (const char* id : {"PupA001", "PupB001"}) --hostStock.at(id);
    for (const char* id : {"PupA003", "PupB002"}) --guestStock.at(id);
    EXPECT_EQ(backend.BalancesOf(hostAccount).powerUps, hostStock);
    EXPECT_EQ(backend.BalancesOf(guestAccount).powerUps, guestStock);
}

TEST_F(MatchMenus, MinimisingTheWindowLeavesTheRoom) {
    const auto game = LaunchToLobby();
    game->Tap("roomButton");
    game->Tap("createRoomButton");
    game->Tap("inviteButton");
    game->WaitUntilTappable("sendButton");
    game->Shot("room_friends");
    game->Tap("sendButton");
    game->WaitForText("A picture of the room has been saved in your game folder.");
    game->Tap("LayerAlert/confirmButton");
    game->Pause();
    game->Resume();
    // Gives the game time to notice that it has left the room before the way to the lobby is
    // looked for.
    game->Step(20);
    ReachLobby(*game);
    EXPECT_FALSE(game->Shows("LayerPrivateMatch"));
}

TEST_F(MatchMenus, RankingsProfilesAndFriendsShowTheServersRecords) {
    const TestAccount account = backend.AddAccount();
    const TestAccount other = backend.AddAccount();
    // The name, the social binding and two finished matches are put on the server before the
    // launch, so that the rankings, the profile and the friends list have something to show.
    backend.Call(other, "user_update_name", {{"name", "Bo"}});
    backend.Call(other, "user_bind", {{"facebook_id", "bo"}, {"facebook_token", "secret"}});
    PlayVersusBehindTheGame({{other, 1}});
    PlayVersusBehindTheGame({{other, 1}, {account, 2}});
    const auto game = LaunchToLobby(account);
    game->Tap("playButton");
    game->WaitForText("Bo");
    game->Step(1);
    game->Shot("weekly");
    game->Tap("channelsButton");
    game->WaitForText("Seaside");
    game->Step(1);
    game->Shot("channels");
    game->PressKey("Escape");
    game->Tap("worldButton");
    game->Tap("winner");
    game->Step(1);
    EXPECT_EQ(game->TextOf("LayerWorldRanking/playerName"), "Bo");
    game->Shot("world");
    game->Tap("archiveButton");
    game->Tap("wins");
    game->Tap("weekly");
    game->Shot("archive");
    game->Tap("correctRatio");
    // The weekly choice that was tapped under "wins" is not offered for the correct ratio.
    EXPECT_FALSE(game->Shows("weekly"));
    // One for each layer still open, from playButton, worldButton and archiveButton. The channels
    // were already closed by their own Escape.
    for (int i = 0; i < 3; ++i) game->PressKey("Escape");

    game->Tap("profileButton");
    game->WaitUntilTappable("LayerPlayerInfo/closeButton");
    EXPECT_EQ(game->TextOf("statTextField"), "0\n1\n0\n100%\n1s\n0");
    game->Shot("profile");
    game->Tap("LayerPlayerInfo/closeButton");
    game->Tap("leftSideTabButton");
    game->Tap("friendsButton");
    game->Tap("LayerFriend/socialButton");
    game->WaitFor("LayerFriend/playerNameText");
    game->WaitForText("Bo");
    game->Step(1);
    game->Shot("friends");
    game->Tap("inviteButton");
    game->WaitUntilTappable("sendButton");
    game->Shot("invite");
}

}  // namespace
}  // namespace glintrove
