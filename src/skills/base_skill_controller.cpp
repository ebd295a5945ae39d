/*
 * Runs the life of an effect and shows its popups and panel markers. `ApplyPowerup` starts the
 * countdown, `Update` lowers it each frame, and `PowerupEnd` calls back and resets the state; an
 * unlimited effect skips the countdown and has to be ended by a call to `PowerupEnd`. Each slot
 * has a marker and a removal timer of its own, and showing a new marker replaces the old one and
 * cancels its timer.
 */
#include "skills/base_skill_controller.h"

#include "core/routines/component_routines.h"
#include "engine/scene/time.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/net/player_id_reorder.h"
#include "match/powerups/match_powerups.h"
#include "skills/popups/receive_skill_popup_controller.h"
#include "skills/popups/skill_popup_controller.h"

namespace glintrove {

void Discard(Ref<Object>& object) {
    if (object) object->Destroy();
    object = nullptr;
}

void BaseSkillController::HoldArt() {
    // An empty list means that reading has not begun, so later calls do not read the pictures
    // again.
    if (heldArt.empty()) StartRoutine(ReadArt());
}

Routine BaseSkillController::ReadArt() {
    for (const std::string& name : ArtNames()) {
        heldArt.push_back(Sprite::Named(name));
        co_await NextFrame();
    }
}

void BaseSkillController::ApplyPowerup(Callback<> onEnd) {
    isExisting = true;
    timeCount = powerupSettings.duration;
    onPowerupEndCallback = std::move(onEnd);
}

void BaseSkillController::PowerupEnd() {
    // The member is emptied before the call, so a callback runs at most once for each
    // `ApplyPowerup`. While it runs, `isExisting` is still true and the time left is not yet
    // reset.
    std::exchange(onPowerupEndCallback, {})();
    powerupSettings.ResetSkillDuration();
    timeCount = 0;
    isExisting = false;
}

void BaseSkillController::Update() {
    if (!isExisting || unlimitedDuration) return;
    timeCount -= Time::Delta();
    if (timeCount < 0) PowerupEnd();
}

void BaseSkillController::SetCooldown(float seconds) {
    // With 3 seconds left of 10, a call with 2 changes nothing, and one with 5 makes both values
    // 5, so `CooldownShare` starts again from 1.
    if (currentCooldown < seconds) currentCooldown = currentCooldownFrom = seconds;
}

void BaseSkillController::SetPhotoInputBlocked(bool isBlocked) {
    GameManager::Instance()->SetPhotoInputBlocked(this, isBlocked);
}

void BaseSkillController::ShowSkillPopup(const PerSeat<bool>& targets, const std::string& overrideText,
                                         bool showParticle) {
    SkillPopupController& popup =
        Instantiate(Compose<SkillPopupController>(), GameManager::Instance()->huntingPhotoCanvas);
    popup.SetupSkillPopup(PlayerIDReorder::GetTargetArrayWithTargetPlayer(targets), powerupSettings, overrideText,
                          showParticle, false);
    popup.Play();
}

void BaseSkillController::ShowReceiveSkillPopup() {
    Instantiate(Compose<ReceiveSkillPopupController>(), GameManager::Instance()->huntingPhotoCanvas)
        .ShowReceiveSkillPopup(powerupSettings, casterID);
}

void BaseSkillController::ShowActivatingEffect(int slot) {
    Object* markers = MatchPowerups::Instance().MarkerRow(slot);
    if (!activatingEffectTemplate || !markers) return;
    Discard(activatingEffects.at(slot));
    activatingEffects[slot] = &activatingEffectTemplate.Instantiate(markers);
    RemoveLaterIfComputer(slot);
}

void BaseSkillController::RemoveActivatingEffect(int slot) {
    CancelRemoval(slot);
    Discard(activatingEffects[slot]);
}

void BaseSkillController::RemoveLaterIfComputer(int slot) {
    // A timer left from an earlier marker would otherwise take the new one away too soon.
    CancelRemoval(slot);
    // Markers go by screen slot but users by player index, hence the conversion.
    const auto user = GlobalGameController::GetInstance()->GetUser(PlayerIDReorder::GetPlayerIndexForIndex(slot));
    // An unlimited effect lasts the match, and so does its marker.
    if (user && user->IsAI() && !unlimitedDuration)
        removeEffectRoutines[slot] = RunAfter(this, GetDuration(), [this, slot] { RemoveActivatingEffect(slot); });
}

}  // namespace glintrove
