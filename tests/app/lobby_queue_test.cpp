#include <gmock/gmock.h>

#include <thread>

#include "app/menu/game_menu_ui_manager.h"
#include "app/start_game.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "core/general_config.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/dialogs/layer_confirm_message.h"
#include "screens/notices/layer_notification_bar.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "support/backend_process.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

/// The real game in the lobby, which is then fed replies that the backend has no reason to send.
class LobbyQueueTest : public EngineTest {
protected:
    LobbyQueueTest() {
        const TestAccount account = backend.AddAccount();
        GeneralConfig::Load(backend.SettingsFile());
        PlayerAccountManager::GetInstance()->SetAccountInfo(std::to_string(account.id), account.token);
        StartGame();
        RunUntil([] { return IsIn<GameState_Lobby>(); });
        RunUntil([this] {
            for (UILayer* layer : Open<UILayer>()) layer->Close();
            return Open<UILayer>().empty() && !engine.IsBusy();
        });
    }

    template <class State>
    static bool IsIn() {
        return GameStateManager::Existing() && dynamic_cast<State*>(GameStateManager::Existing()->Peek());
    }

    template <class Screen>
    static std::vector<Screen*> Open() {
        return Shared<World>().FindAll<Screen>();
    }

    void RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The wait never ended");
            Frames();
            if (engine.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (!condition());
    }

    static void Receive(const std::string& members) {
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

    GameStateManager::GetInstance()->LoadMenuAndEnter<GameState_Lobby>();
    Frames(2);
    GameState_Lobby::ShowPendingPopups();
    EXPECT_EQ(Open<LayerAlert>().at(0)->titleText->text, "Pop-up three");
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
    EXPECT_TRUE(Open<LayerAlert>().empty());
}

TEST_F(LobbyQueueTest, ARefusedSignInAsksOnceEvenOutsideTheMenu) {
    Shared<World>().AddScene("elsewhere", [] { return std::vector<Node>(); });
    Shared<World>().LoadScene("elsewhere");
    Frames();
    for (int i = 0; i < 2; ++i) Receive(R"("error": {"code": 100006})");
    EXPECT_FALSE(PlayerAccountManager::GetInstance()->IsLoggedIn());
    ASSERT_EQ(Open<LayerConfirmMessage>().size(), 1U);
    Open<LayerConfirmMessage>()[0]->Close();
    RunUntil([] { return Shared<World>().FindNamed("LayerStart"); });
}

}  // namespace
}  // namespace glintrove
