/*
 * Decides from the server's replies when the game has to start over, and does so. The reply
 * listener reacts to a changed data version, a refused sign-in, maintenance notices and an invalid
 * social token. A restart either happens at once or waits until the player closes a prompt; both
 * ways end in `RestartGame`.
 */
#include "app/scene_layers.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_manager.h"
#include "core/list_extensions.h"
#include "data/tables/data_texts.h"
#include "data/tables/popup_texts.h"
#include "match/net/network_launcher.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/dialogs/layer_confirm_message.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/storage/storage_manager.h"

namespace glintrove {
namespace {

constexpr int32_t SIGN_IN_REFUSED = 100006;

/// However the screen is closed, by the back key too.
void RestartWhenClosed(UILayer& layer) {
    layer.onClosing.Add({Forever(), GameState_Init::RestartGame});
}

}  // namespace

void GameState_Init::RestartGame() {
    GameStateManager& states = *GameStateManager::GetInstance();
    // Ends a start-up still in progress before the store is emptied, so that none of its callbacks
    // work on cleared data.
    if (auto* boot = states.GetState<GameState_Init>()) boot->AbandonStartUp();
    NetworkLauncher::GetInstance()->Dismiss();
    StorageManager::GetInstance()->Clear();
    states.LoadMenuAndEnter<GameState_Init>();
}

bool GameState_Init::IsAwaitingRestart() {
    const GameStateManager* states = GameStateManager::Existing();
    const auto* boot = states ? states->GetState<GameState_Init>() : nullptr;
    // A prompt that is already closing no longer counts, since its closing has set off the
    // restart.
    return boot && boot->signInPrompt && !boot->signInPrompt->IsClosing();
}

void GameState_Init::OnAllRPCResponse(const RPCResponse& response) {
    // The new version is stored before the comparison. From 0 to 7 is the first reply and changes
    // nothing; from 7 to 8 restarts the game; the next reply with 8 matches and does not restart
    // it again.
    const int32_t adopted = std::exchange(RPCRequestHelper::State().dataVersion, response.ver.data);
    if (adopted != 0 && adopted != response.ver.data) RestartGame();

    if (response.error.code == SIGN_IN_REFUSED) OnSignInRefused();

    for (const RPCResponseExtraPopup& popup : response.extra.popup) {
        // Other pop-ups are left to the lobby's listener, which queues them.
        if (!popup.IsMaintenance()) continue;
        auto& alert = SpawnOn<LayerAlert>(SceneLayer::Prompts);
        alert.Alert(Extensions::GetLocalizedTitle(popup), Extensions::GetLocalizedMessage(popup),
                    DataTexts::GetTextForKey("confirm"), {}, {});
        if (popup.restart == 1) RestartWhenClosed(alert);
    }

    if (Contains(response.extra.socialNetworkTokenInvalid, "facebook"))
        PlayerAccountManager::GetInstance()->InitSocial(true);
}

void GameState_Init::OnSignInRefused() {
    // Stops a pending retry as well, which would otherwise go on behind the prompt.
    AbandonStartUp();
    PlayerAccountManager::GetInstance()->Logout();
    // Every call in flight is refused alike.
    if (signInPrompt && !signInPrompt->IsClosing()) return;

    auto& prompt = SpawnOn<LayerConfirmMessage>(SceneLayer::Prompts);
    prompt.Prompt(DataTexts::GetTextForKey("error"), DataTexts::GetTextForKey("prompt_auth_error_need_restart"),
                  DataTexts::GetTextForKey("restart"), {}, {});
    RestartWhenClosed(prompt);
    // Remembered for the check above and for `IsAwaitingRestart`.
    signInPrompt = &prompt;
}

}  // namespace glintrove
