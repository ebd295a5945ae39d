/*
 * Plays the tutorial as a newly registered player and checks the progress that the backend
 * records. The fixture registers the account through the game, then reads its token and id from
 * the game's files to query the backend. SettleInLobby clears the lobby and reports the step that
 * begins there, FollowGuide takes a step to its end or to a wanted button, and PlayOnUntil clears
 * stages until the next step is due. The tests cover a full run, calls that fail, and games quit
 * or killed half way.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "journeys/match_play.h"
#include "platform/files.h"
#include "support/journey.h"

namespace glintrove {
namespace {

/// A corner in which no overlay has a button.
constexpr Vec2 NOWHERE{1270, 90};

/// A new player who does what the guide says, and otherwise plays on.
class Tutorial : public Journey {
protected:
    // The member initialisers have launched the game before this body runs. The registration has
    // to come first, as the token and the id read here belong to the account it creates. The id is
    // stored as a string, hence the conversion.
    Tutorial() {
        Register(game, "Ann");
        account.token = *ReadFile(game.Home() / "credentials/account_token");
        const std::string preferences = *ReadFile(game.Home() / "preferences.json");
        account.id = std::stoll(nlohmann::json::parse(preferences).at("account_id").get<std::string>());
    }

    // A set of bits for finished steps, read from the backend and not from the screen, so that it
    // shows what was really recorded.
    int64_t Mask() const { return backend.Record(account, "status").at("tutorial_step"); }

    /// The overlay's class and those of its buttons that can be tapped.
    struct Overlay {
        std::string name;
        std::vector<SeenNode> buttons;
    };

    // Walks the tree once. The name stays empty if no overlay is up, which callers take as the
    // sign that no step is running.
    Overlay FindOverlay() {
        Overlay overlay;
        for (const SeenNode& node : game.Tree()) {
            if (node.name.starts_with("LayerTutorial")) {
                overlay.name = node.name;
            } else if (node.isTappable && node.path.starts_with("Tutorial/")) {
                overlay.buttons.push_back(node);
            }
        }
        return overlay;
    }

    /// Reads on, with stray taps and the back key, until the overlay offers `button` or is gone.
    void FollowGuide(const std::string& step, const std::string& button = {}) {
        game.WaitFor("LayerTutorial_Step_" + step, 60);
        // 60 beats of 0.7 s allow the step 42 s of game time before it counts as stuck.
        for (int beat = 0; beat < 60; ++beat) {
            game.Step(0.7F);
            const Overlay overlay = FindOverlay();
            // The overlay of another step ends this one too, so a step that leads straight into
            // the next returns here.
            if (overlay.name != "LayerTutorial_Step_" + step) return;
            if (overlay.buttons.empty()) {
                game.PressKey("Escape");
                game.TapAt(NOWHERE);
            } else if (std::ranges::count(overlay.buttons, button, &SeenNode::name) > 0) {
                // The wanted button is left untapped, so that the caller can first stop the
                // backend or kill the game.
                return;
            } else {
                // The stray tap must not disturb the guide. The one after it presses the first
                // button found in the tree.
                game.TapAt(NOWHERE);
                game.TapAt(overlay.buttons.front().rect.Centre());
            }
        }
        throw std::runtime_error("The step " + step + " never ended");
    }

    void LeaveResult() {
        // The limit is long because callers come here straight from the last piece, while the
        // match has yet to end.
        game.Tap("ScoreBoardController/okButton", 120);
        game.WaitFor("soloButton", 90);
        game.WaitUntilGone("LayerTitle");
    }

    void WinVersus() {
        constexpr int TURNS = 5;
        AwaitFirstTurn(game);
        for (int turn = 1; turn <= TURNS; ++turn) {
            for (const SeenNode& piece : UnfoundPieces(game)) game.TapAt(piece.rect.Centre());
            // No turn follows the fifth, so waiting for one would fail; the result comes next.
            if (turn < TURNS) AwaitNextTurn(game);
        }
        LeaveResult();
    }

    /// Closes what the lobby shows. Returns the step that it then starts, or nothing once it is free.
    std::string SettleInLobby() {
        for (int i = 0; i < 60; ++i) {
            game.Step(1.2F);
            const std::string overlay = FindOverlay().name;
            // "LayerTutorial_Step_Gacha" gives "Gacha". The overlay is looked for before the solo
            // button, so that a step that has begun is not mistaken for a free lobby.
            if (!overlay.empty()) return overlay.substr(std::strlen("LayerTutorial_Step_"));
            if (game.Shows("LayerNotificationBar")) continue;
            if (game.Find("soloButton").isTappable) return {};
            if (game.Shows("LayerChestOpen")) game.Tap("LayerChestOpen/closeButton", 60);
            // While the side tab can be tapped, a tap in the empty corner is enough. Otherwise
            // something covers the lobby and the back key has to close it.
            game.Find("leftSideTabButton").isTappable ? game.TapAt(NOWHERE) : game.PressKey("Escape");
        }
        throw std::runtime_error("The lobby never came free");
    }

    void PlayBothModes() {
        FollowGuide("GameModeDesc");
        FollowGuide("Single_Menu");
        FollowGuide("Single_InGame");
        AwaitFirstTurn(game);
        ClearPhoto(game);
        LeaveResult();
        // Only clears the lobby for the play button; the step it may return is not looked at.
        SettleInLobby();

        game.Tap("playButton");
        FollowGuide("Versus_Menu");
        FollowGuide("Versus_InGame");
        WinVersus();
    }

    /// Clears one stage after another until the lobby starts a step, which must be that one.
    void PlayOnUntil(const std::string& step) {
        std::string started;
        while ((started = SettleInLobby()).empty()) {
            // The counter is a member, so a later call goes on after the last stage cleared. The
            // first one is stage_2_level_1.
            StartStage(game, fmt::format("stage_{}_level_1", nextStage++));
            ClearPhoto(game);
            LeaveResult();
        }
        if (started != step) throw std::runtime_error("The lobby started the step " + started);
    }

    DrivenGame game = Launch();
    TestAccount account;
    int nextStage = 2;
};

TEST_F(Tutorial, ANewPlayerFinishesEveryStepInOneSitting) {
    PlayBothModes();
    PlayOnUntil("Gacha");
    FollowGuide("Gacha");
    game.WaitFor("LayerChestOpen");
    EXPECT_FALSE(game.Shows("LayerChests")) << "the chest screen closes with the step";
    PlayOnUntil("Character");
    FollowGuide("Character");
    EXPECT_EQ(backend.BalancesOf(account).characterLevels.at("bubbin"), 1);

    // The player unlocks the third alone, on the screens that the step has left open.
    game.Tap("card_tock/cardButton");
    game.Tap("card_tock/upgradeButton");
    game.Tap("LayerCharacterUpgradeInfo/upgradeButton");
    game.Step(3);
    PlayOnUntil("Collection");
    FollowGuide("Collection");
    PlayOnUntil("Stamina");
    FollowGuide("Stamina");

    EXPECT_EQ(SettleInLobby(), "");
    // 1023 is 1 + 2 + 4 and so on up to 512: the ten lowest bits are all set.
    EXPECT_EQ(Mask(), 1023);
    EXPECT_EQ(backend.Record(account, "status").at("tutorial_completed"), 1);
    EXPECT_EQ(backend.Record(account, "status").at("character_id"), "bubbin");
    const std::string log = game.LogText();
    const std::string completion = "[Attribution] tutorial_completion";
    // The first and last match are the same if there is one, but also if there is none, as both
    // are then npos. The next check rules that out.
    EXPECT_EQ(log.find(completion), log.rfind(completion)) << "sent once";
    EXPECT_NE(log.find(completion), std::string::npos);
    // The counter stands one past the last stage played: 7 means that stages 2 to 6 were needed.
    EXPECT_LE(nextStage, 7) << "more stages would not fit into twenty minutes";
}

TEST_F(Tutorial, AFailedCallEndsTheStepUndoneAndFreesTheLobby) {
    PlayBothModes();
    PlayOnUntil("Gacha");
    // Takes the step to the button whose call is to fail, then checks that its bit stays unset and
    // that the step returns after a relaunch. There it is played to its end, so that the next step
    // can come.
    const auto failAndRetry = [this](const std::string& step, const std::string& button, int bit) {
        FollowGuide(step, button);
        backend.Stop();
        game.Tap(button);
        game.Tap("LayerAlert/confirmButton");
        // The backend is still down here, so the lobby has to come free without its answer.
        EXPECT_EQ(SettleInLobby(), "");
        backend.Start();
        EXPECT_EQ(Mask() & bit, 0);

        game.Quit();
        game.Relaunch();
        FollowGuide(step);
    };
    failAndRetry("Gacha", "openChestBtn", 128);
    PlayOnUntil("Character");
    failAndRetry("Character", "upgradeBtn", 256);
}

TEST_F(Tutorial, AStepThatWasLeftHalfWayComesAgain) {
    FollowGuide("GameModeDesc", "versusBtn");
    game.Kill();
    game.Relaunch();
    FollowGuide("GameModeDesc", "versusBtn");
    game.Tap("versusBtn");
    FollowGuide("Versus_Menu", "nextBtn");
    game.Quit();
    game.Relaunch();
    ReachLobby(game);
    game.Tap("playButton");
    FollowGuide("Versus_Menu");
    // FollowGuide has returned because the menu step's overlay went; the game is killed once the
    // following step is up, before that one can be finished.
    game.WaitFor("LayerTutorial_Step_Versus_InGame", 60);
    game.Kill();
    game.Relaunch();
    ReachLobby(game);
    SearchOpponent(game);
    FollowGuide("Versus_InGame");
    AwaitFirstTurn(game);
    // The sum is 51. The whole mask is compared, so a bit too many, such as one for a step broken
    // off, fails as well.
    EXPECT_EQ(Mask(), 1 + 2 + 16 + 32);
}

}  // namespace
}  // namespace glintrove
