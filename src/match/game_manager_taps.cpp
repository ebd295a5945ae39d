/*
 * Turns pointer events on the photo into claims and wrong taps. InputEvent remembers where a
 * finger came down and on which piece, and ResolveTap judges the tap when it lifts. Claim and
 * TapWrong only send messages; the points change when MarkClicked or ClickWrong handles them.
 */
#include <glm/geometric.hpp>

#include "engine/scene/time.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_popups.h"
#include "match/input_handler.h"
#include "match/photos/photo_board.h"
#include "match/play/game_timer.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

/// A finger that came down on the bare photo and has moved further is not tapping.
constexpr float DRAG_CANCEL_DISTANCE = 45;

}  // namespace

// The blocker is removed before it is added, so it is listed once at most and one release undoes
// repeated blocks. Entries whose blocker is gone are cleared as well and do not hold up input.
void GameManager::SetPhotoInputBlocked(const Tracked* blocker, bool isBlocked) {
    std::erase_if(inputBlockers, [&](const auto& other) { return !other || other == blocker; });
    if (isBlocked) inputBlockers.emplace_back(blocker);
}

// A short block never cuts a longer one: blocked until 10, a call at 9 for 0.5 seconds leaves it
// at 10.
void GameManager::DisableInputForSec(float seconds) {
    inputBlockedUntil = std::max(inputBlockedUntil, Time::Now() + seconds);
}

bool GameManager::IsPhotoInputBlocked() const {
    return Time::Now() < inputBlockedUntil ||
           std::ranges::any_of(inputBlockers, [](const auto& blocker) { return blocker != nullptr; });
}

void GameManager::InputEvent() {
    const InputHandler::Event& event = InputHandler::CurrentEvent();
    // Dropping the touch here keeps a finger that came down before a block from tapping once it
    // ends.
    if (!IsTurnRunning() || IsPhotoInputBlocked() || event.canceled) return touch.reset();

    if (event.down && board->IsOnPhoto(event.position)) {
        touch = Touch{event.position, GetCurrentHuntingPhoto()->PieceAt(event.position)};
    }
    if (!touch) return;
    // A touch that began on a piece may wander, since ResolveTap checks where it ends.
    if (!touch->piece && glm::distance(touch->start, event.position) > DRAG_CANCEL_DISTANCE) return touch.reset();
    if (event.up) {
        ResolveTap(event.position);
        touch.reset();
    }
}

void GameManager::ResolveTap(Vec2 position) {
    lastTapPosition = position;
    const HuntingPieceController* piece = touch->piece;
    // The finger must lift on the piece it came down on. Lifting on a different piece is neither a
    // find nor a wrong tap.
    if (piece && !piece->hunted && piece->Contains(position)) {
        Claim(*piece);
    } else if (board->IsOnPhoto(position) && !GetCurrentHuntingPhoto()->PieceAt(position)) {
        TapWrong();
    }
}

void GameManager::Claim(const HuntingPieceController& piece) {
    // The piece stays visible until the announcement, so a second tap on it is swallowed here.
    if (!hitPieces.insert(piece.pieceID).second) return;
    // Counted before the find is put together, which reads the combo from the statistics.
    statistics.CountClaim();
    statistics.Publish(selfPlayerID);

    PieceFind find{piece.difficulty, statistics.comboCount, timer->IsQuickTime(), piece.scoreMultiplier};
    const bool isCombo = find.combo > 1;
    if (isCombo) {
        popups->ShowCombo(find.combo, piece.GetObject().CanvasPosition());
        if (!GlobalGameController::GetInstance()->IsSolo()) {
            find.flatBonus = DrawComboBonus(SkillsOf(selfPlayerID), Shared<Random>());
        }
        if (find.flatBonus > 0) popups->ShowSkillTagAtTap(CharSkill::COMBO_BONUS, lastTapPosition);
    }
    if (isCombo || find.isQuick) SoundManager::Play("WUMBLES BATTLESFX005");
    Send(message::MarkClicked{piece.pieceID, selfPlayerID, FindScore(find, effectMultiplier),
                              static_cast<int32_t>(PopScore::ScoreType::ADD)});
}

// Forgiveness is drawn here, from the tapping player's own collection, and sent along, so the
// receiving side does not draw again.
void GameManager::TapWrong() {
    popups->ShowRedCross(lastTapPosition);
    const bool isIgnored =
        !GlobalGameController::GetInstance()->IsSolo() &&
        DrawIgnoredWrongTap(GlobalGameController::GetCollectionSkillLevel(FORGIVING_COLLECTION), Shared<Random>());
    Send(message::ClickWrong{selfPlayerID, isIgnored});
}

}  // namespace glintrove
