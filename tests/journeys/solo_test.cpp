/*
 * Plays single stages from the map to their result, and checks what they pay or cost against the
 * backend's balances. The tests cover clearing a stage, going on after a loss for gems or a video,
 * and a server that signs the player out, stops or refuses connections. Balances are read before
 * the stage starts, so that rewards can be expressed as differences. Where the backend is stopped,
 * it is started again at a chosen moment, and the game must then reach a playable stage.
 */
#include "journeys/match_play.h"
#include "support/journey.h"

namespace glintrove {
namespace {

using Solo = Journey;

// The photos must be taking taps, since the loop ends only when wrong taps have used up the last
// heart.
void LoseAllHearts(DrivenGame& game) {
    while (game.Shows("heartRed0")) TapWrong(game);
    game.WaitForText("Game over");
}

TEST_F(Solo, AStageIsClearedAndPaidAndTheNextFollows) {
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const auto game = LaunchToLobby(account);
    StartStage(*game, "stage_9_level_1");
    ASSERT_EQ(UnfoundPieces(*game).size(), 6U);
    FindPiece(*game);
    FindPiece(*game);
    game->Step(0.3F);
    game->Shot("playing");

    const std::string time = game->TextOf("timerText");
    game->Pause();
    game->Step(20);
    game->Resume();
    // Twenty seconds pass while the game is paused, yet the clock may differ by one at most, so
    // paused time does not count against the player.
    EXPECT_NEAR(std::stoi(game->TextOf("timerText")), std::stoi(time), 1);

    ClearPhoto(*game);
    game->WaitUntilTappable("nextButton");
    game->Shot("result");
    EXPECT_EQ(game->TextOf("successText"), "Perfect!");
    const Balances after = backend.BalancesOf(account);
    // All three star bits are set, for a stage cleared without a wrong tap.
    EXPECT_EQ(after.stageStars.at("stage_9_level_1"), 0b111);
    // The label shows what was gained, not the new balance: going from 500 to 530 coins reads
    // "X30".
    EXPECT_EQ(game->TextOf("coinAmount"), "X" + std::to_string(after.coins - before.coins));

    game->Tap("nextButton");
    game->WaitForText("Meadow 10");
    AwaitFirstTurn(*game);
    // One mistake is enough to turn "Perfect!" into "Success!" at the end.
    TapWrong(*game);
    ClearPhoto(*game);
    game->WaitForText("Success!");
    game->Tap("okButton");
    game->WaitFor("LayerStage");
}

TEST_F(Solo, ALostStageGoesOnForGemsAndEndsWhenTheOfferRunsOut) {
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const auto game = LaunchToLobby(account);
    StartStage(*game, "stage_9_level_1");
    FindPiece(*game);
    LoseAllHearts(*game);
    game->WaitUntilTappable("LayerContinue/confirmButton");
    game->Shot("offer");
    game->Tap("LayerContinue/confirmButton");
    game->WaitFor("heartRed2");
    // Going on costs 100 gems, and the hearts are back up to the third.
    EXPECT_EQ(backend.BalancesOf(account).gems, before.gems - 100);

    game->Step(1);
    FindPiece(*game);
    // One piece from before the loss and one after it: going on keeps what was found.
    EXPECT_EQ(FoundPieces(*game).size(), 2U);
    // No wrong taps this time. The stage's clock has to run out, hence the long patience.
    game->WaitFor("LayerContinue", 200);
    game->Step(10.5F);
    game->Shot("ran out");
    EXPECT_EQ(game->TextOf("LayerContinue/timerText"), "0") << "time has run out";
    // Nothing is tapped: once its count-down has ended, the offer closes by itself and leads back
    // to the map. The balances below show that it took no more gems and that the lost stage paid
    // no coins.
    game->WaitFor("LayerStage");
    EXPECT_EQ(backend.BalancesOf(account).gems, before.gems - 100);
    EXPECT_EQ(backend.BalancesOf(account).coins, before.coins);
}

TEST_F(Solo, AVideoContinuesAStageAndAnotherDoublesItsReward) {
    const TestAccount account = backend.AddAccount();
    const Balances before = backend.BalancesOf(account);
    const auto game = LaunchToLobby(account);
    StartStage(*game, "stage_9_level_1");
    LoseAllHearts(*game);
    game->Tap("watchAdButton");
    game->WaitFor("heartRed2");
    game->Step(1);
    ClearPhoto(*game);

    game->WaitUntilTappable("okButton");
    // The reward is measured, not assumed, so the checks hold for any amount: if the stage paid
    // 15, both the label and the balance must show 30 after the video.
    const int64_t once = backend.BalancesOf(account).coins - before.coins;
    game->Tap("doubleButton");
    game->WaitUntilGone("doubleButton");
    EXPECT_EQ(game->TextOf("coinAmount"), "X" + std::to_string(2 * once));
    EXPECT_EQ(backend.BalancesOf(account).coins, before.coins + 2 * once);
    EXPECT_EQ(backend.BalancesOf(account).gems, before.gems);
}

TEST_F(Solo, ARewardRefusedToASignedOutPlayerOnlyAsksForTheRestart) {
    const TestAccount account = backend.AddAccount();
    const auto game = LaunchToLobby(account);
    StartStage(*game, "stage_9_level_1");
    const int64_t coins = backend.BalancesOf(account).coins;
    ClearPhoto(*game);
    // Once the match is settled and paid, and before the result asks for its reward.
    for (int steps = 0; backend.BalancesOf(account).coins == coins; ++steps) {
        // Bounds the wait to 300 steps of 0.1, which is 30 seconds of play.
        ASSERT_LT(steps, 300) << "the match was never settled";
        game->Step(0.1F);
    }
    game->Step(0.1F);
    ForgetEveryAccount();

    game->WaitForText("You have been signed out. Restart to sign in again.");
    game->Step(1);
    game->Shot("signed_out");
    // Only the request to restart may be shown, without a second message about the refused reward.
    EXPECT_FALSE(game->Shows("LayerAlert"));
    game->Tap("LayerConfirmMessage/confirmButton");
    game->WaitFor("LayerStart");
}

TEST_F(Solo, AServerThatIsGoneAtTheEndLeavesAMessageAndAWorkingMenu) {
    const auto game = LaunchToLobby();
    StartStage(*game, "stage_9_level_1");
    backend.Stop();
    ClearPhoto(*game);
    game->WaitUntilTappable("LayerAlert/confirmButton");
    // The server is back before the alert is confirmed, so the same stage can be started from the
    // menu that was left.
    backend.Start();
    game->Tap("LayerAlert/confirmButton");
    game->Tap("stage_9_level_1");
    game->Tap("LayerStageInfo/playButton");
    AwaitFirstTurn(*game);
}

TEST_F(Solo, AServerThatRefusesConnectionsForAMomentStartsTheStageAndOneThatGoesOnSaysSo) {
    const auto game = LaunchToLobby();
    game->Tap("soloButton");
    game->Tap("stage_9_level_1");
    backend.Stop();
    game->Tap("LayerStageInfo/playButton");
    game->WaitForText("The server did not answer. Please try again.");
    game->Shot("refused");
    game->Tap("LayerAlert/confirmButton");

    // Back after the game's first try and before its last, about two seconds later. Once the backend has taken its
    // port, early in its start, a connection waits for it rather than being refused.
    const size_t logged = game->LogText().size();
    game->Tap("LayerStageInfo/playButton");
    // Searches only what was logged after the second tap, because the first half of the test has
    // already been refused. It gives up after 600 frames, or ten seconds.
    for (int frame = 0; frame < 600 && game->LogText().find("refused a connection", logged) == std::string::npos;
         ++frame)
        game->Step(1.0F / 60);
    backend.Start();
    AwaitFirstTurn(*game);
    // Without a refusal in this part of the log, the stage would have started on the first try and
    // the retry would not have been tested.
    EXPECT_THAT(game->LogText().substr(logged), testing::HasSubstr("refused a connection"));
}

}  // namespace
}  // namespace glintrove
