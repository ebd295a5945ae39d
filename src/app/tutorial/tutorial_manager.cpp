/*
 * Keeps a bit mask of completed tutorial steps and decides which step's overlay may open.
 * `Activate` loads the mask and registers one handler for the steps; events then come in through
 * `NotifyEvent`. A trigger spawns the step's overlay, and a completion adds the step's bit and
 * sends the mask to the server. The overlay reference doubles as a lock: triggers are dropped
 * while it is set, so completing or abandoning a step has to clear it.
 */
#include "app/tutorial/tutorial_manager.h"

#include "app/scene_layers.h"
#include "app/store/attribution_helper.h"
#include "app/tutorial/collecting_steps.h"
#include "app/tutorial/play_steps.h"
#include "data/player/status.h"
#include "data/stored_items.h"
#include "platform/log.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"

namespace glintrove {
namespace {

using enum TutorStep;

// In ascending order, which `Activate` relies on. The ten bits add up to 1023, the value of
// `COMPLETE_STEP`.
constexpr TutorStep STEPS[] = {STEP_1,          Step_GameModeDesc, Step_SingleMenu, Step_SingleInGame,
                               Step_VersusMenu, Step_VersusInGame, Step_Stamina,    Step_Gacha,
                               Step_Character,  Step_Collection};

constexpr int64_t Bits(TutorStep step) {
    return static_cast<int64_t>(step);
}

/// Empty for a step without an overlay.
Template<LayerTutorial> OverlayOf(TutorStep step) {
    switch (step) {
        case Step_GameModeDesc: return TemplateOf<LayerTutorial_Step_GameModeDesc>();
        case Step_SingleMenu: return TemplateOf<LayerTutorial_Step_Single_Menu>();
        case Step_SingleInGame: return TemplateOf<LayerTutorial_Step_Single_InGame>();
        case Step_VersusMenu: return TemplateOf<LayerTutorial_Step_Versus_Menu>();
        case Step_VersusInGame: return TemplateOf<LayerTutorial_Step_Versus_InGame>();
        case Step_Stamina: return TemplateOf<LayerTutorial_Step_Stamina>();
        case Step_Gacha: return TemplateOf<LayerTutorial_Step_Gacha>();
        case Step_Character: return TemplateOf<LayerTutorial_Step_Character>();
        case Step_Collection: return TemplateOf<LayerTutorial_Step_Collection>();
        default: return {};
    }
}

}  // namespace

void TutorialManager::Activate() {
    // Without an account, a stored profile is the last player's.
    const auto status = PlayerAccountManager::GetInstance()->IsLoggedIn() ? Stored<Status>(StoreKey::STATUS) : nullptr;
    tutorialStep = status ? status->tutorialStep : 0;
    tutorialCompleted = status ? status->tutorialCompleted : 0;
    // Removing the handler first keeps a second `Activate` from registering it twice, and leaves
    // it off when the tutorial is over.
    Deactivate();
    currentStep = COMPLETE_STEP;
    if (tutorialCompleted != 0) return;

    currentStep = NOT_START;
    for (const TutorStep step : STEPS) {
        AddEventListener(step, {this, &TutorialManager::OnTutorialTriggered});
        // The last step not above the mask wins, which is the mask's highest bit: 7 gives
        // `Step_SingleMenu`, whose value is 4.
        if (Bits(step) <= tutorialStep) currentStep = step;
    }
    if (tutorialStep == 0) NotifyEvent(STEP_1, TutorialEvent::TRIGGER);
}

void TutorialManager::NotifyEvent(TutorStep step, TutorialEvent event, const TutorialData& data) {
    constexpr const char* EVENT_NAMES[] = {"TRIGGER", "COMPLETE", "CLICK", "LAYER_CLOSE"};
    Log::Info("TutorialEvent: {}, TutorStep: {}", EVENT_NAMES[static_cast<int>(event)], Bits(step));
    notificationCenter.Notify(step, event, data);
}

bool TutorialManager::IsTutorStepCompleted(TutorStep step) {
    return IsTutorStepCompleted(GetInstance()->tutorialStep, step);
}

bool TutorialManager::IsTutorStepCompleted(int64_t mask, TutorStep step) {
    // Comparing with the whole value matters for `COMPLETE_STEP`: a mask of 511 shares bits with
    // 1023 but does not count as complete.
    return (mask & Bits(step)) == Bits(step);
}

void TutorialManager::SetStepComplete(TutorStep step) {
    // Sent before the bit is set, so this report still carries the mask without the step.
    ReportProgress();
    tutorialStep |= Bits(step);
}

void TutorialManager::SetTutorialComplete(bool isComplete) {
    tutorialCompleted = isComplete ? 1 : 0;
    RPCRequestHelper::UserUpdateTutorialStep(tutorialStep, tutorialCompleted);
}

void TutorialManager::SetCurrentStep(TutorStep step) {
    currentStep = step;
    tutorialStep = 0;
    for (const TutorStep earlier : STEPS) {
        // For `Step_SingleInGame`, which is 8, the mask becomes 1 + 2 + 4 = 7.
        if (earlier < step) tutorialStep |= Bits(earlier);
    }
    RPCRequestHelper::UserUpdateTutorialStep(tutorialStep, tutorialCompleted);
}

void TutorialManager::AbandonStep() {
    layerTutorial = nullptr;
    currentStep = NOT_START;
}

void TutorialManager::OnTutorialTriggered(const TutorStep& step, TutorialEvent event, const TutorialData& data) {
    if (tutorialCompleted == 1) return;
    // Handled before the overlay test, since a step can complete while its own overlay is still
    // set.
    if (event == TutorialEvent::COMPLETE) return OnTutorialCompleted(step);
    if (event != TutorialEvent::TRIGGER || layerTutorial) return;

    currentStep = step;
    const Template<LayerTutorial> overlay = OverlayOf(step);
    if (!overlay) return;
    layerTutorial = PoolHelper::QuickSpawn(PoolType::UI, overlay, &SceneLayerRoot(SceneLayer::Tutorial));
    layerTutorial->Begin(step, data);
}

void TutorialManager::OnTutorialCompleted(TutorStep step) {
    layerTutorial = nullptr;
    tutorialStep |= Bits(step);
    ReportProgress();
}

void TutorialManager::ReportProgress() {
    if (tutorialStep == Bits(COMPLETE_STEP)) {
        // `std::exchange` returns the old value, so the attribution call is made on the change to
        // 1 and not again each time the full mask is reported.
        if (std::exchange(tutorialCompleted, 1) != 1) AttributionHelper::CompleteTutorial();
        currentStep = COMPLETE_STEP;
    }
    RPCRequestHelper::UserUpdateTutorialStep(tutorialStep, tutorialCompleted);
}

}  // namespace glintrove
