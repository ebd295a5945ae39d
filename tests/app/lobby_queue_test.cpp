/*
 * Runs the whole game against a backend process up to the lobby, and then feeds it hand-made
 * replies or raises problems directly. Receive passes a reply to the RPC manager and asks the
 * lobby to show what is pending. The tests then look up the open screens in the world and close
 * them, mostly with the back key. Longer waits go through RunUntil, which runs frames until a
 * condition holds.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "app/start_game.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "app/store/payment_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "core/general_config.h"
#include "data/tables/data_texts.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "match/net/network_launcher.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/dialogs/layer_confirm_message.h"
#include "screens/notices/layer_notification_bar.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/network_manager.h"
#include "support/backend_process.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

/// The real game in the lobby, which is then fed replies that the backend has no reason to send.
class LobbyQueueTest : public EngineTest {
protected:
    LobbyQueueTest() {
        const TestAccount account = backend.AddAccount();
        // Settings and account come before StartGame, so that start-up already talks to this
        // backend as a known player.
        GeneralConfig::Load(backend.SettingsFile());
        PlayerAccountManager::GetInstance()->SetAccountInfo(std::to_string(account.id), account.token);
        StartGame();
        RunUntil([] { return IsIn<GameState_Lobby>(); });
        // Closing one layer may let another open, so this repeats until none is open and no work
        // is left.
        RunUntil([this] {
            for (UILayer* layer : Open<UILayer>()) layer->Close();
            return Open<UILayer>().empty() && !engine.IsBusy();
        });
    }

    template <class State>
    static bool IsIn() {
        // Existing may yield null, which counts as not being in the state. A state derived from
        // State counts as a match.
        return GameStateManager::Existing() && dynamic_cast<State*>(GameStateManager::Existing()->Peek());
    }

    template <class Screen>
    static std::vector<Screen*> Open() {
        return Shared<World>().FindAll<Screen>();
    }

    // At least one frame runs before the condition is first checked. The limit of 60 seconds is
    // real time, so a stuck wait ends in an exception rather than a hang.
    void RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The wait never ended");
            Frames();
            // Gives the other process time to answer instead of racing through frames.
            if (engine.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (!condition());
    }

    static void Receive(const std::string& members) {
        // The reply repeats the data version the game already holds, so it announces no newer
        // data. With version 7 and the members "error": {"code": 1} it reads {"ver": {"data": 7},
        // "error": {"code": 1}}.
        const int version = RPCRequestHelper::State().dataVersion;
        RPCManager::GetInstance()->RPCResponseReceived(
            fmt::format(R"({{"ver": {{"data": {}}}, {}}})", version, members), {});
        GameState_Lobby::ShowPendingPopups();
    }

    void PressBack() {
        Shared<Input>().Push(Key::Escape);
        Frames(2);
    }

    BackendProcess backend;
};

TEST_F(LobbyQueueTest, ItemsShowOneAtATimeAndAMenuReloadDoesNotJamTheQueue) {
    Receive(
        R"("extra": {"popup": [{"type": "level_up", "title": "Pop-up one"}, {"title": "Pop-up two"}, {"title": "Pop-up three"}]})");
    ASSERT_EQ(Open<LayerAlert>().size(), 1U);
    EXPECT_EQ(Open<LayerAlert>()[0]->titleText->text, "Pop-up one");
    PressBack();
    EXPECT_EQ(Open<LayerAlert>().at(0)->titleText->text, "Pop-up two");

    // Pop-up two is still open when the menu is reloaded. The queue must go on to the third and
    // not wait for an alert that belonged to the old menu.
    GameStateManager::GetInstance()->LoadMenuAndEnter<GameState_Lobby>();
    Frames(2);
    GameState_Lobby::ShowPendingPopups();
    EXPECT_EQ(Open<LayerAlert>().at(0)->titleText->text, "Pop-up three");
    // The bar has to wait until the last alert is closed.
    EXPECT_TRUE(Open<LayerNotificationBar>().empty());
    PressBack();
    EXPECT_EQ(Open<LayerNotificationBar>().size(), 1U);
}

TEST_F(LobbyQueueTest, MaintenanceShowsOnceAndTheBackKeyRestartsToo) {
    Receive(R"("extra": {"popup": [{"type": "maintenance", "title": "Closed today", "restart": 1}]})");
    EXPECT_EQ(Open<LayerAlert>().size(), 1U);
    PressBack();
    EXPECT_TRUE(IsIn<GameState_Init>());

    // A second restart in the middle of this start-up leaves one of them running.
    RunUntil([this] { return engine.IsBusy(); });
    GameState_Init::RestartGame();
    RunUntil([] { return IsIn<GameState_Lobby>(); });
    // The alert from before the restart must not come back in the lobby.
    EXPECT_TRUE(Open<LayerAlert>().empty());
}

TEST_F(LobbyQueueTest, ARefusedSignInAsksOnceEvenOutsideTheMenu) {
    // An empty scene, so the question has to open without any part of the menu.
    Shared<World>().AddScene("elsewhere", [] { return std::vector<Node>(); });
    Shared<World>().LoadScene("elsewhere");
    Frames();
    for (int i = 0; i < 2; ++i) Receive(R"("error": {"code": 100006})");
    EXPECT_FALSE(PlayerAccountManager::GetInstance()->IsLoggedIn());
    ASSERT_EQ(Open<LayerConfirmMessage>().size(), 1U);
    Open<LayerConfirmMessage>()[0]->Close();
    RunUntil([] { return Shared<World>().FindNamed("LayerStart"); });
}

TEST_F(LobbyQueueTest, EachProblemIsToldUnderTheTitleOfItsKind) {
    // Each row raises a problem at its source and names the title and content the prompt must
    // show. isQuestion marks a row that expects a LayerConfirmMessage instead of a LayerAlert.
    struct Case {
        std::function<void()> raise;
        std::string title, content;
        bool isQuestion = false;
    };
    const Case cases[] = {
        {[] { AdHelper::GetInstance()->onAdProblem(AdHelper::NO_VIDEO); }, "System",
         "No video is ready. Please try again later."},
        {[] { AdHelper::GetInstance()->onAdProblem("error_daily_limit"); }, "Oops!",
         DataTexts::GetTextForKey("error_daily_limit")},
        {[] { NetworkLauncher::GetInstance()->GiveUp("prompt_game_room_not_exist"); }, "System",
         DataTexts::GetTextForKey("prompt_game_room_not_exist")},
        {[] { PaymentManager::GetInstance()->onPurchaseProblem("IAP Product Not Found."); }, "Error",
         "This product is no longer sold."},
        {[] { PlayerAccountManager::GetInstance()->onBindRefused("error_bad_credentials"); }, "",
         DataTexts::GetTextForKey("error_bad_credentials"), true},
        {[] { GameMenuUIManager::Instance()->ShowBuyStamina(); }, "",
         DataTexts::GetTextForKey("prompt_refill_need_zero_stamina")},
    };
    for (const Case& each : cases) {
        each.raise();
        Frames(2);
        const std::vector<LayerPrompt*> open = Open<LayerPrompt>();
        // Holds for each row only because the back key closes the prompt at the end of every
        // round.
        ASSERT_EQ(open.size(), 1U) << each.content;
        if (each.isQuestion) {
            const auto* question = dynamic_cast<LayerConfirmMessage*>(open[0]);
            ASSERT_TRUE(question) << each.content;
            EXPECT_EQ(question->titleText->text, each.title);
            // An empty title must hide the whole banner around it, not just leave the text blank.
            EXPECT_EQ(question->titleText->GetObject().Parent()->IsActive(), !each.title.empty()) << "its banner";
            EXPECT_EQ(question->contentText->text, each.content);
            EXPECT_EQ(question->buttonText->text, DataTexts::GetTextForKey("confirm"));
        } else {
            const auto* alert = dynamic_cast<LayerAlert*>(open[0]);
            ASSERT_TRUE(alert) << each.content;
            EXPECT_EQ(alert->titleText->text, each.title);
            EXPECT_EQ(alert->titleText->GetObject().Parent()->IsActive(), !each.title.empty()) << "its banner";
            EXPECT_EQ(alert->contentText->text, each.content);
        }
        PressBack();
    }

    // The room service's troubles are not told to a player whom the tutorial still guides.
    TutorialManager::GetInstance()->tutorialCompleted = 0;
    NetworkLauncher::GetInstance()->GiveUp("prompt_connection_timeout_cannot_reconnect");
    Frames(2);
    EXPECT_TRUE(Open<LayerPrompt>().empty());
}

TEST_F(LobbyQueueTest, TheFreeChestsVideoGoesAwayWithTheConnection) {
    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    // Checked first, since a button that was never shown would pass the check at the end.
    ASSERT_TRUE(menu.ShopAdButton->IsActive());
    backend.Stop();
    RunUntil([this] {
        // Skips ten seconds on each round, so the next check of the connection comes due without a
        // real wait. RunUntil measures its own limit on the steady clock, which this does not
        // move.
        engine.SkipRealTime(10);
        return !NetworkManager::GetInstance()->IsNetworkAvailable();
    });
    EXPECT_FALSE(menu.ShopAdButton->IsActive());
    backend.Start();
}

}  // namespace
}  // namespace glintrove
