/*
 * Drives a game through its first screens against a test backend and checks what a player sees
 * there: registration, cached files, a backend that is down or restarted, signing out and in, and
 * the lobby. The tests launch a game, move it on with taps, keys and steps, and wait for a named
 * node or text before they rely on a screen. What is shown is then compared with literals, with
 * values read earlier from the same game, or with the backend's own balances. Tests that need a
 * second start quit the game and relaunch the same object, so that it finds the files of its first
 * run.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/journey.h"

namespace glintrove {
namespace {

using StartUp = Journey;

constexpr const char* NO_ANSWER = "The server does not answer. Trying again in a moment...";

/// Each file with the time it was written.
std::map<std::filesystem::path, int64_t> CachedBundles(const DrivenGame& game) {
    // Two of these maps are equal only if the same files exist with the same write times, so a
    // file fetched again shows up even if its content has not changed.
    std::map<std::filesystem::path, int64_t> files;
    for (const auto& file : std::filesystem::directory_iterator(game.Home() / "bundle-cache")) {
        files[file] = file.last_write_time().time_since_epoch().count();
    }
    return files;
}

// Starts from the free lobby and ends on the page with the logout button, where callers go on. The
// last wait keeps them from reading a balance or logging out before the binding has gone through.
void BindSocialAccount(DrivenGame& game) {
    game.Tap("settingsButton");
    game.Tap("socialButton");
    game.Tap("bindButton");
    game.WaitFor("socialLogoutButton");
}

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
    game.Type("Ann");
    game.Tap("registerButton");
    // The name is checked before the gender, so this message also shows that "Ann" was accepted.
    EXPECT_TRUE(game.ShowsText("Please select your gender"));
    game.Tap("maleButton");
    game.Shot("new_account");
    // A name of braille blanks shows nothing, which the server refuses.
    game.Tap("playerNameInputField");
    for (int i = 0; i < 3; ++i) game.PressKey("Backspace");
    game.Type("\u2800\u2800");
    game.Tap("registerButton");
    game.WaitForText("Failed to create new account. Please try again.");
    game.Tap("playerNameInputField");
    // Backspace takes off whole characters: a braille blank is three bytes in UTF-8, yet two
    // presses remove both.
    for (int i = 0; i < 2; ++i) game.PressKey("Backspace");
    game.Type("Ann");
    game.Tap("registerButton");
    // The lobby's button exists while the title layer still covers it, so the name is read only
    // after that layer has gone.
    game.WaitFor("soloButton");
    game.Shot("title");
    game.WaitUntilGone("LayerTitle");
    EXPECT_EQ(game.TextOf("playername"), "Ann");

    game.Quit();
    // Taken after the quit, so that no late write of the first run can differ from it.
    const auto cached = CachedBundles(game);
    game.Relaunch();
    // Nothing is tapped after the relaunch: reaching the lobby at all shows that the account was
    // remembered.
    game.WaitFor("soloButton");
    game.WaitUntilGone("LayerTitle");
    EXPECT_EQ(game.TextOf("playername"), "Ann");
    EXPECT_EQ(CachedBundles(game), cached) << "nothing is downloaded again";
}

TEST_F(StartUp, ANameOfBlanksOfAnyKindIsAskedForAgain) {
    DrivenGame game = Launch();
    game.WaitUntilTappable("guestButton");
    game.Tap("guestButton");
    // Five characters that Unicode counts as white space, and two Hangul fillers that it counts as
    // letters although they show nothing. A plain white-space test would let those two pass.
    for (const char* blank : {"\u2002", "\u2003", "\u205F", "\u3000", "\u00A0", "\u3164", "\u115F"}) {
        // A name first, so that the answer to the blanks is shown afresh.
        game.Tap("playerNameInputField");
        game.Type("Ann");
        game.Tap("registerButton");
        EXPECT_TRUE(game.ShowsText("Please select your gender"));
        game.Tap("playerNameInputField");
        for (int i = 0; i < 3; ++i) game.PressKey("Backspace");
        game.Type(std::string(blank) + blank);
        game.Tap("registerButton");
        EXPECT_TRUE(game.ShowsText("Please enter your name")) << blank;
        game.Tap("playerNameInputField");
        // Removes the two blanks, so that the next round starts with an empty field and its three
        // backspaces remove exactly "Ann".
        for (int i = 0; i < 2; ++i) game.PressKey("Backspace");
    }
}

TEST_F(StartUp, DamagedLocalFilesAreFetchedAgain) {
    const auto game = LaunchToLobby();
    game->Quit();
    // The files keep their names and only lose their content after 100 bytes, so a check that they
    // exist would not notice the damage.
    for (const auto& [file, written] : CachedBundles(*game)) std::filesystem::resize_file(file, 100);
    WriteFile(game->Home() / "GeneralStorage.db", "no database");
    game->Relaunch();
    ReachLobby(*game);
    EXPECT_EQ(game->TextOf("coin"), "50000");
}

TEST_F(StartUp, WaitsForABackendThatIsDownAndSaysSo) {
    backend.Stop();
    DrivenGame game = Launch();
    game.WaitForText(NO_ANSWER);
    game.Step(65);  // Past the wait for the network, into the calls and their retries.
    game.WaitForText(NO_ANSWER);
    game.Shot("no_answer");
    // No tap follows, so the game has to find the backend again by its own retries.
    backend.Start();
    game.WaitFor("LayerStart");
}

TEST_F(StartUp, AChangedDataVersionRestartsOnceAndTheHeaderStillFollows) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    // The log already holds the lines of the first start. Searching from this position on keeps
    // them from being taken for those of the restart.
    const size_t mark = game->LogText().size();
    backend.Stop();
    WriteFile(backend.Folder().DataVersionFile(), "2");
    backend.Start();
    // The game finds the version changed at its next call: the news' own, unless it began one while the backend was
    // down, as a busy machine can leave the lobby's first calls until then, which restarts it by itself.
    if (game->LogText().find("was refused a connection", mark) == std::string::npos) {
        game->Tap("leftSideTabButton");
        game->Tap("newsButton");
    }
    // At most 300 steps of 0.1 s, so 30 s of game time. The text has to be spelled as the log
    // spells it.
    for (int step = 0; game->LogText().find("Intialize Download Complete", mark) == std::string::npos; ++step) {
        ASSERT_LT(step, 300) << "the game did not start again";
        game->Step(0.1F);
    }
    ReachLobby(*game);

    // Binding pays a reward, and is no reason to restart again.
    const std::string before = game->TextOf("diamond");
    BindSocialAccount(*game);
    EXPECT_NE(game->TextOf("diamond"), before);
    EXPECT_EQ(game->TextOf("diamond"), std::to_string(backend.BalancesOf(account).gems));
}

TEST_F(StartUp, AfterALogoutANewAccountStartsFromNothingAndTheOldOneComesBackBySocialSignIn) {
    const auto game = LaunchToLobby();
    const std::string veteran = game->TextOf("playername");
    // Needs the page that BindSocialAccount leaves open, or that the settings and social buttons
    // lead to.
    const auto logOut = [&] {
        game->Tap("socialLogoutButton");
        game->Tap("LayerConfirmMessage/confirmButton");
    };
    BindSocialAccount(*game);
    game->Shot("bound");
    logOut();
    // The path tells the start layer's button from the one of the same name in the settings.
    game->Tap("LayerStart/socialButton");
    ReachLobby(*game);
    EXPECT_EQ(game->TextOf("playername"), veteran);

    game->Tap("settingsButton");
    game->Tap("socialButton");
    logOut();
    // Registers on the same installation, so that anything left over from the old account would
    // show in the level or the chest lock.
    Register(*game, "Bo");
    game->WaitFor("soloButton");
    game->WaitUntilGone("LayerTitle");
    EXPECT_EQ(game->TextOf("lv"), "1");
    EXPECT_TRUE(game->Shows("chestLock")) << "the tutorial's progress is the new account's";
    EXPECT_FALSE(game->Shows("LayerAlert"));
}

TEST_F(StartUp, ACallRefusedToASignedOutPlayerOnlyAsksForTheRestartAndOneBackDoesIt) {
    const auto game = LaunchToLobby();
    game->Tap("chestButton");
    game->WaitUntilTappable("normalChestOpenButton");
    ForgetEveryAccount();
    game->Tap("normalChestOpenButton");
    game->WaitForText("You have been signed out. Restart to sign in again.");
    // Gives an alert time to appear. Without this step the check that there is none could pass too
    // early.
    game->Step(1);
    game->Shot("signed_out");
    EXPECT_FALSE(game->Shows("LayerAlert"));
    game->PressKey("Escape");
    game->WaitFor("LayerStart");
}

TEST_F(StartUp, TheLobbyShowsAVeteransBalancesAndOpensItsOwnScreens) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    const Balances balances = backend.BalancesOf(account);
    EXPECT_EQ(game->TextOf("coin"), std::to_string(balances.coins));
    // The node called diamond shows what the backend calls gems.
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

    // Grips the panel 15 to the right of the button's centre and pulls it to the left edge at the
    // same height, after which the lobby's own buttons have to work again.
    const Vec2 handle = game->Find("leftSideTabButton").rect.Centre() + Vec2(15, 0);
    game->Drag(handle, {0, handle.y});
    game->WaitUntilTappable("soloButton", 2);
}

}  // namespace
}  // namespace glintrove
