/*
 * Flips the right-hand photo by moving its vertical scale between 1 and -1. A cast shows a warning
 * picture, waits, then turns the photo over; its end turns the photo back. Both run through one
 * routine handle, so a new cast or an early end replaces whatever is under way. Player icons are
 * turned by the same helper but with a tween for each seat.
 */
#include "skills/obstructions/ud_flip_controller.h"

#include "match/game_manager.h"
#include "match/hud/match_hud.h"
#include "match/photos/photo_board.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* FLIP_SOUND = "WUMBLES BATTLESFX008";
constexpr float WARNING_SECONDS = 0.8F;
constexpr float TURN_SECONDS = 1;
constexpr float UPSIDE_DOWN = -1;
constexpr float UPRIGHT = 1;

void Turn(Tween& turn, Object& object, float scaleY) {
    // Two live tweens would fight over the same scale. The new one starts from the present value,
    // so a turn broken off at 0.3 goes on from there.
    turn.Kill();
    turn = Tween::Field(&object, object.localScale.y, scaleY, TURN_SECONDS);
}

}  // namespace

void UDFlipController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    flipRoutine.Stop();
    flipRoutine = StartRoutine(ShowFlipEffect());
}

void UDFlipController::PowerupEnd() {
    Discard(flipEffect);
    flipRoutine.Stop();
    // A turn that was stopped half-way does not reach its own unblocking; this one does so at its
    // end.
    flipRoutine = StartRoutine(TurnPhoto(UPRIGHT));
    BaseSkillController::PowerupEnd();
}

Routine UDFlipController::ShowFlipEffect() {
    SoundManager::Play(FLIP_SOUND);
    // A cast stopped during its warning leaves its picture behind.
    Discard(flipEffect);
    flipEffect = &Instantiate(Node(Popping(Spinning(Picture("skills/flip_arrows"), -300))).Named("flipEffect"),
                              &GameManager::Instance()->board->rightPhoto->GetObject());
    co_await Seconds(WARNING_SECONDS);
    co_await TurnPhoto(UPSIDE_DOWN);
    Discard(flipEffect);
}

Routine UDFlipController::TurnPhoto(float scaleY) {
    SetPhotoInputBlocked(true);
    Turn(photoTurns[0], GameManager::Instance()->board->rightPhoto->GetObject(), scaleY);
    // The marks of found places lie under a parent of their own, which must turn with the photo to
    // stay on them.
    Turn(photoTurns[1], *GameManager::Instance()->board->rightCorrectMarkParent, scaleY);
    co_await Seconds(TURN_SECONDS);
    SetPhotoInputBlocked(false);
}

void UDFlipController::ShowActivatingEffect(int slot) {
    TurnIcon(slot, UPSIDE_DOWN);
    RemoveLaterIfComputer(slot);
}

void UDFlipController::RemoveActivatingEffect(int slot) {
    CancelRemoval(slot);
    TurnIcon(slot, UPRIGHT);
}

void UDFlipController::TurnIcon(int slot, float scaleY) {
    const PlayerPanel* panel = GameManager::Instance()->hud->PanelAt(slot);
    // A seat may have no panel, and a panel may have no icon yet; then there is nothing to turn.
    if (panel && panel->playerIcon->ChildCount() > 0) Turn(iconTurns.at(slot), panel->playerIcon->Child(0), scaleY);
}

}  // namespace glintrove
