/*
 * Prepares the offer to continue after a defeat and reports how its video goes. Spawning resets
 * what a pooled layer kept from its last use; one of the two prompt methods must follow, to set
 * the texts and callbacks. Both write to the same labels, so each sets the font size and the gem
 * icon anew. The video's listener hears the start and the end, and a finished video closes the
 * layer.
 */
#include "screens/dialogs/layer_continue.h"

#include "app/ads/ad_button.h"
#include "core/pool_helper.h"
#include "data/config/game_settings.h"
#include "data/tables/data_stages.h"
#include "data/tables/data_texts.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "screens/dialogs/dialog_parts.h"

namespace glintrove {
namespace {

// One label serves both prompts: a short count-down in large type, or a whole sentence that needs
// smaller type.
constexpr float COUNT_DOWN_SIZE = 120;
constexpr float MESSAGE_SIZE = 46;

}  // namespace

void LayerContinue::OnSpawned() {
    LayerPrompt::OnSpawned();
    auto& game = *GlobalGameController::GetInstance();
    game.UpdatePlayerStatus();
    diamondCountText->text = std::to_string(User::Current()->credits);

    // Clears the figure from the last showing, or the defeated characters would pile up.
    DespawnChildren(*characterDefeatIconParent);
    // Without a selected stage the map is empty. If no character is found, the place stays bare.
    if (const auto host =
            GameSettings::GetInstance()->GetCharacterSettingsByMap(game.selectedStage ? game.selectedStage->map : "")) {
        PoolHelper::QuickSpawn(PoolType::UI, host->displayDefeatTemplate, characterDefeatIconParent);
    }

    watchAdButton->defaultText = DataTexts::GetTextForKey("watch");
    watchAdButton->advertisementId = AdHelper::AD_ID_FREE_CONTINUE;
    watchAdButton->SetActive(AdHelper::IsVideoAvailable(AdHelper::AD_ID_FREE_CONTINUE));
    watchAdButton->UpdateState();
    canvasGroup->interactable = true;
}

void LayerContinue::OnDespawned() {
    // Drops the listener, so the layer's next user does not report to the last one.
    watchAdCallback = {};
    LayerPrompt::OnDespawned();
}

void LayerContinue::PromptContinue(const std::string& title, const std::string& price, bool isFree,
                                   Callback<> onConfirm, Callback<> onCancel) {
    ShowTitle(*titleText, title);
    // The count-down's text is left to the match; just its size is set here.
    timerText->fontSize = COUNT_DOWN_SIZE;
    buttonText->text = price;
    confirmButtonDiamondIcon->SetActive(true);
    // Can hide the button but not show it, so the availability found in `OnSpawned` still holds
    // for a paid continue.
    if (isFree) watchAdButton->SetActive(false);
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

// Leaves the video button as `OnSpawned` set it, so a player short of gems can still be offered a
// video.
void LayerContinue::PromptNoEnoughGems(Callback<> onConfirm, Callback<> onCancel) {
    ShowTitle(*titleText, "");
    timerText->fontSize = MESSAGE_SIZE;
    timerText->text = DataTexts::GetTextForKey("not_enough_gem_to_continue");
    buttonText->text = DataTexts::GetTextForKey("confirm");
    confirmButtonDiamondIcon->SetActive(false);
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

void LayerContinue::OnWatchAd() {
    canvasGroup->interactable = false;
    // Reported before the video is asked for, so the listener hears the start ahead of any ending.
    watchAdCallback(AdState::Started, "");
    AdHelper::ShowAd(watchAdButton->advertisementId, AdHelper::AD_CHANNEL_GAME_END,
                     WhileShown(AdCallback{this, &LayerContinue::OnAdEnded}));
}

void LayerContinue::OnAdEnded(AdState state, const std::optional<AdReward>& reward) {
    canvasGroup->interactable = true;
    // Comes before `Close`, because despawning drops the callback. Without a reward the id is
    // empty.
    watchAdCallback(state, reward ? reward->transactionId : "");
    if (state == AdState::Finished) Close();
}

}  // namespace glintrove
