#pragma once

#include <memory>

#include "app/states/game_state.h"

namespace glintrove {

class LayerTitle;
class UILayer;
struct RPCResponse;

/// Start-up: the logos, the server's settings, the first bundles, the account and its data. It also watches every
/// reply for what makes the game start over.
class GameState_Init : public GameState {
public:
    void Start() override;
    void Entered() override;
    void Leaving() override;

    /// Takes the game back to the logos, from anywhere.
    static void RestartGame();
    /// The server has signed the player out, and the prompt to restart is up: nothing else should open beneath it.
    static bool IsAwaitingRestart();

    /// Sets the display language: the stored one if the server offers it, else the device's.
    static void DetectLanguage();
    static void SaveLanguageAsDefault();

private:
    /// A callback that lapses when this start-up is abandoned.
    template <class... Args>
    Callback<Args...> Step(void (GameState_Init::*method)(Args...)) {
        return {startUp.get(), Callback<Args...>(this, method)};
    }

    void ShowStatus(float progress, const std::string& textKey);
    void AbandonStartUp();
    void RetryLater(const std::string& textKey = "start_status_no_answer");

    Routine WaitUntilReady();
    void InitWithServer();
    void OnInitialReply(const RPCResponse& response);
    void OnSettingReply(const RPCResponse& response);
    void InitAssetBundleManager();
    Routine InitAssetBundleManagerRoutine();

    void CheckAccountForLogin();
    void RequestRequiredData();
    void OnRequeustComplete(const RPCResponse& response);
    Routine RestoreSocialLogin();
    void RequestTexts();
    void FinishStartUp();

    void OnAllRPCResponse(const RPCResponse& response);
    void OnSignInRefused();

    Ref<LayerTitle> loadingLayer;
    Ref<UILayer> signInPrompt;
    /// Owns the callbacks of the running start-up, so that a restart never leaves two of them going.
    std::unique_ptr<Tracked> startUp;
};

}  // namespace glintrove
