/*
 * Puts rings on what the player should look for and keeps them in one list, hints. Applying the
 * power-up takes one of two paths: with a lock running, a routine waits for the fitting key and
 * rings it, otherwise pieces of the current photo are ringed at once. LateUpdate moves the rings
 * after their targets, and events from pieces and photo take them away.
 */
#include "skills/hint/hint_controller.h"

#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_popups.h"
#include "match/photos/photo_board.h"
#include "match/powerups/match_powerups.h"
#include "match/powerups/powerup_bar.h"
#include "match/powerups/powerup_button.h"
#include "server/sound/sound_manager.h"
#include "skills/lock/lock_controller.h"
#include "skills/powerup_ids.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* HINT_SOUND = "WUMBLES BATTLESFX014";
/// Any level of it makes a hint ring two pieces.
constexpr const char* KEEN_COLLECTION = "original";

// Looked up afresh at each use, since the lock can end while HintKey waits between frames.
const LockController* RunningLock() {
    return MatchPowerups::Instance().Running<LockController>(PowerupId::LOCK);
}

}  // namespace

void HintController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    unlimitedDuration = true;
    SoundManager::Play(HINT_SOUND);
    if (RunningLock()) {
        StartRoutine(HintKey());
    } else {
        HintPieces();
    }
}

// Waits through the closing of the doors, when there is no answer key yet, and gives up if the
// lock ends first. The ring then stays until the fitting key is picked up, replaced or removed.
Routine HintController::HintKey() {
    while (RunningLock() && !RunningLock()->AnswerKey()) co_await NextFrame();
    if (!RunningLock()) co_return;
    const Ref<Object> key = RunningLock()->AnswerKey();
    Mark(*key, nullptr);
    while (RunningLock() && RunningLock()->AnswerKey() == key && !RunningLock()->IsHoldingCorrectKey())
        co_await NextFrame();
    ClearHint();
}

void HintController::HintPieces() {
    HuntingPhotoController* photo = GameManager::Instance()->GetCurrentHuntingPhoto();
    if (!photo) return;
    CreateHintOnHuntingPiece(*photo);
    if (GlobalGameController::GetCollectionSkillLevel(KEEN_COLLECTION) > 0) {
        // The first piece is in hints by now, so the second call prefers another hard one.
        CreateHintOnHuntingPiece(*photo);
        const PowerupButton* button = MatchPowerups::Instance().bar->ButtonOf(*this);
        if (button) GameManager::Instance()->popups->ShowCollectionTag(KEEN_COLLECTION, button->TagPosition());
    }
    photo->ListenHuntingPhotoEvent({this, &HintController::OnPhotoEvent});
}

void HintController::CreateHintOnHuntingPiece(const HuntingPhotoController& photo) {
    HuntingPhotoController::Pieces candidates = photo.GetHuntingPieces();
    // Hard pieces without a ring come first. If none is left, the choice widens to whatever is
    // still to find, and with nothing to find no ring is made.
    std::erase_if(candidates, [this](const HuntingPieceController* piece) {
        return piece->difficulty != DIFFICULTY::HARD || IsHinted(*piece);
    });
    if (candidates.empty()) candidates = photo.GetHuntingPieces();
    if (candidates.empty()) return;

    // One pieceID can stand for several objects, and each gets its own ring and listener.
    for (HuntingPieceController* side : photo.GetHuntingPiecesByID(Shared<Random>().Pick(candidates)->pieceID)) {
        side->ListenHuntingPieceEvent({this, &HintController::OnRevealingPieceHunted});
        Mark(side->GetObject(), side);
    }
}

void HintController::Mark(Object& target, HuntingPieceController* piece) {
    const Node ring = Pulsing(Spinning(Picture("skills/hint_ring"), 60), 0.1F, 0.7F);
    // The marker hangs on the board and not on its target, which is why LateUpdate has to move it.
    Object& marker = Instantiate(Popping(Group(ring)).Named("hint"), &GameManager::Instance()->board->GetObject());
    hints.push_back({&marker, &target, piece});
}

void HintController::LateUpdate() {
    for (Hint& hint : hints) {
        // A target may be destroyed before its ring. The next line relies on Discard emptying the
        // marker, as it would otherwise read the missing target.
        if (!hint.target) Discard(hint.marker);
        if (hint.marker) hint.marker->SetCanvasPosition(hint.target->CanvasPosition());
    }
}

bool HintController::IsHinted(const HuntingPieceController& piece) const {
    // A ring on a key has no piece and so matches nothing here.
    return std::ranges::any_of(hints, [&](const Hint& hint) { return hint.piece == &piece; });
}

void HintController::OnRevealingPieceHunted(HuntingPieceEvent /*event*/, HuntingPieceController* piece) {
    for (Hint& hint : hints) {
        // Comparing by pieceID removes the rings of all sides of the found piece, not just the one
        // that was tapped. Rings on other pieces stay.
        if (hint.piece && hint.piece->pieceID == piece->pieceID) Discard(hint.marker);
    }
    std::erase_if(hints, [](const Hint& hint) { return !hint.marker; });
}

void HintController::OnPhotoEvent(HuntingPhotoEvent event, HuntingPhotoController* /*photo*/) {
    if (event == HuntingPhotoEvent::PhotoTimeOut) ClearHint();
}

void HintController::ClearHint() {
    for (Hint& hint : hints) Discard(hint.marker);
    hints.clear();
}

}  // namespace glintrove
