/*
 * Decides finds and wrong taps and keeps the scores of a match. A claim goes through MarkClicked,
 * which records the finder in the room, changes the scores and announces the find;
 * SendMarkClickedToClient then updates the photo, the HUD and the player's own statistics. Wrong
 * taps arrive at ClickWrong or AIClickWrong and cost points, and the player's own also a heart in
 * solo play. Score changes go through AddPlayerScore to the room's list, which UpdateScore reads
 * back on a client that is not the master.
 */
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/end_banner.h"
#include "match/hud/match_hud.h"
#include "match/hud/match_popups.h"
#include "match/net/net_session.h"
#include "match/play/computer_opponent.h"
#include "match/play/game_timer.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

constexpr int32_t TOP_COMBO_SOUND = 6;

GlobalGameController& Global() {
    return *GlobalGameController::GetInstance();
}

// The points arrive ready-made in a message, so both ends are checked; 0 and MAX_POINTS_AT_ONCE
// themselves still pass.
bool IsPlausible(int32_t points) {
    return points >= 0 && points <= MAX_POINTS_AT_ONCE;
}

}  // namespace

void GameManager::MarkClicked(const message::MarkClicked& claim, const RoomPlayer& sender) {
    if (!MayActFor(sender, claim.seat) || !IsPlausible(claim.score)) return WarnOfDropped(claim.KIND);
    const HuntingPhotoController* photo = GetCurrentHuntingPhoto();
    if (!gameStart || !photo || photo->GetHuntingPiecesByID(claim.pieceID).empty()) return;

    // The piece stays on the photo until the announcement is back, so the decision is put on record at once.
    auto finders = GetRoomProperty(RoomKeys::HUNTED_PIECES_DICT).value_or(std::map<int32_t, int32_t>());
    // The emplace fails if the piece already has a finder, so of two claims for one piece the
    // first wins and the points are given once.
    if (!finders.emplace(claim.pieceID, claim.seat).second) return;
    SetAsMaster(RoomKeys::HUNTED_PIECES_DICT, finders);

    const ClaimOutcome outcome = Global().IsSolo()
                                     ? ClaimOutcome{claim.score, {}, {}}
                                     : ApplyCharacterSkills(claim.score, SkillsOf(claim.seat), Shared<Random>());
    for (const ClaimOutcome::Drain& drain : outcome.drains) DrainOthers(claim.seat, drain);
    AddPlayerScore(claim.seat, outcome.score);
    // The score travels along for the event log and the popup; the receiving side does not add it
    // again.
    Send(message::SendMarkClickedToClient{claim.pieceID, claim.seat, outcome.score, claim.scoreType, outcome.skillId});
}

// The points taken are not handed to the finder here. A seat loses no more than it has: 30 points
// drained by 50 leave 0, because SetPlayerScore clamps.
void GameManager::DrainOthers(int finder, const ClaimOutcome::Drain& drain) {
    for (int seat = 0; seat < Global().UserCount; ++seat) {
        if (seat == finder) continue;
        AddPlayerScore(seat, -drain.points);
        popups->ShowSkillTag(drain.skillId, hud->players[SlotOf(seat)]->TagPosition());
    }
    Send(message::SendMinusScoreToClient{});
}

void GameManager::SendMarkClickedToClient(const message::SendMarkClickedToClient& find) {
    if (!IsSeat(find.seat) || find.seat >= Global().UserCount) return WarnOfDropped(find.KIND);
    if (!gameStart) return;
    // Claim put the ID here to hold back a second tap while the answer was on its way; the find is
    // now decided, whoever made it.
    hitPieces.erase(find.pieceID);
    UpdateGameEventInfo(find.seat, "solve", find.score);

    HuntingPhotoController* photo = GetCurrentHuntingPhoto();
    // Without a photo, or with a piece the photo does not know, the list is empty: an own find is
    // still celebrated and counted, but the photo is left alone.
    const auto sides = photo ? photo->GetHuntingPiecesByID(find.pieceID) : HuntingPhotoController::Pieces();
    if (find.seat == selfPlayerID) {
        CelebrateOwnFind(find);
    } else if (!sides.empty()) {
        SoundManager::Play("Opponent Find");
        if (Net().IsMasterClient() && Global().GetUser(find.seat)->IsAI()) {
            findAccepted(find.seat, Shared<Random>().Pick(sides)->GetObject().CanvasPosition());
        }
    }
    if (sides.empty()) return;
    // The piece is marked only below, so it still counts as remaining: with 5 left, the HUD shows
    // 4.
    hud->ShowHuntCount(photo->RemainingPieceCount() - 1, photo->PieceCount());
    // Last, since the photo's last piece ends the turn.
    photo->MarkAsHunted(find.pieceID, SlotOf(find.seat));
}

void GameManager::CelebrateOwnFind(const message::SendMarkClickedToClient& find) {
    // A combo of 0 plays "Combo 1" and one of 9 plays "Combo 6". The celebration below needs
    // exactly 6, so a longer combo does not repeat it.
    SoundManager::Play(fmt::format("Combo {}", std::clamp(statistics.comboCount, 1, TOP_COMBO_SOUND)));
    if (statistics.comboCount == TOP_COMBO_SOUND) SoundManager::Play("X3 Celebration");
    if (SkillsOf(selfPlayerID).Has(find.charSkillID)) popups->ShowSkillTagAtTap(find.charSkillID, lastTapPosition);
    if (!Global().IsSolo()) {
        popups->PopScoreAtPosition(static_cast<PopScore::ScoreType>(find.scoreType), find.score, lastTapPosition);
        findAccepted(selfPlayerID, lastTapPosition);
    }
    statistics.CountFind(timer->IsQuickTime(), timer->GetTurnTime());
    statistics.Publish(selfPlayerID);
}

void GameManager::StartTurnStatistics() {
    SeatStatistics::StartTurnInRoom();
    statistics.StartTurn();
    statistics.Publish(selfPlayerID);
}

// The score, the event log and the panel change for whichever seat tapped; what follows the seat
// check is feedback and bookkeeping for this client's own player.
void GameManager::ClickWrong(const message::ClickWrong& tap, const RoomPlayer& sender) {
    if (!MayActFor(sender, tap.seat)) return WarnOfDropped(tap.KIND);
    if (!gameStart || gameEnd) return;
    // The reduction is read from the sender's property, not from this client's own multiplier, so
    // that the tapping player's effects count.
    const int32_t penalty =
        WrongTapPenalty(GetPlayerProperty(sender, PlayerKeys::WRONG_TAP_REDUCTION), tap.ignorePenalty);
    // Read before the deduction, since a score of 0 stays at 0 and there is then no loss to show
    // or to forgive.
    const bool hadPoints = scoreList[tap.seat] > 0;
    AddPlayerScore(tap.seat, penalty);
    UpdateGameEventInfo(tap.seat, "fault", penalty);
    if (PlayerPanel* panel = hud->PanelAt(SlotOf(tap.seat))) panel->Flinch();
    if (tap.seat != selfPlayerID) return;

    SoundManager::Play("WUMBLES BATTLESFX004");
    statistics.CountWrongTap();
    statistics.Publish(selfPlayerID);
    if (Global().IsSolo()) {
        LoseHeart();
    } else if (hadPoints && penalty != 0) {
        popups->PopScoreAtPosition(PopScore::ScoreType::MINUS, penalty, lastTapPosition);
    } else if (hadPoints) {
        popups->ShowCollectionTagAtTap(FORGIVING_COLLECTION, lastTapPosition);
    }
}

// The wrong tap has been counted by now, so a kept heart raises the limit instead: 5 allowed and 2
// counted leave 3, and 6 allowed leave 4, as before the tap. The hearts on the HUD then need no
// update.
void GameManager::LoseHeart() {
    if (DrawKeptHeart(SkillsOf(selfPlayerID), Shared<Random>())) {
        ++maxWrongCount;
        popups->ShowSkillTag(CharSkill::KEEP_HEART, hud->HeartsTagPosition());
        return;
    }
    popups->ShowHeartLoss(lastTapPosition);
    hud->ShowHearts(maxWrongCount - statistics.wrongCount);
    if (statistics.wrongCount >= maxWrongCount) ProceedToNextTurn();
}

// The computer pays the fixed penalty, with no reduction and no forgiveness. The seat must belong
// to an AI user, so this message cannot take points from a human player.
void GameManager::AIClickWrong(const message::AIClickWrong& tap) {
    const auto user = Global().GetUser(tap.seat);
    if (!user || !user->IsAI()) return WarnOfDropped(tap.KIND);
    computer->ResetAICombo();
    AddPlayerScore(tap.seat, -WRONG_MINUS_VALUE);
    if (PlayerPanel* panel = hud->PanelAt(SlotOf(tap.seat))) panel->Flinch();
}

void GameManager::SendPerfectBonus(const message::SendPerfectBonus& perfect, const RoomPlayer& sender) {
    // The last photo may still be in the list when the bonus comes, so a count of 1 is accepted
    // and only 2 or more is too early.
    if (!MayActFor(sender, perfect.seat) || !IsPlausible(perfect.bonus) || GetRemainingPhotoCount() > 1) {
        return WarnOfDropped(perfect.KIND);
    }
    // The flag is set last, so a bonus turned away because the end is being handled does not use
    // it up. A second bonus for the same seat stops here.
    if (handlingGameEnd || gameEnd || std::exchange(hasPerfectBonus[perfect.seat], true)) return;
    SoundManager::Play("WUMBLES BATTLESFX006");
    AddPlayerScore(perfect.seat, perfect.bonus);
    if (PlayerPanel* panel = hud->PanelAt(SlotOf(perfect.seat)))
        endBanner->ShowPerfect(perfect.bonus, panel->TagPosition());
}

// The delta is clamped before the sum, so that an extreme value in a message cannot overflow it;
// SetPlayerScore then clamps the result.
void GameManager::AddPlayerScore(int seat, int32_t delta) {
    if (!IsSeat(seat)) return;
    SetPlayerScore(seat, scoreList[seat] + std::clamp(delta, -MAX_SCORE, MAX_SCORE));
    SetAsMaster(RoomKeys::SCORE_LIST, {scoreList.begin(), scoreList.end()});
}

// Changes only this client's copy and its HUD. Seats from UserCount upwards keep the placeholder
// from SetStartingScores.
void GameManager::SetPlayerScore(int seat, int32_t score) {
    if (seat >= Global().UserCount) return;
    scoreList[seat] = std::clamp(score, 0, MAX_SCORE);
    if (Global().IsSolo()) return;
    hud->players[SlotOf(seat)]->ShowScore(scoreList[seat]);
    // One changed score can move the other seat's place too, so the crowns are worked out again
    // for all seats in use.
    for (int shown = 0; shown < Global().UserCount; ++shown) {
        hud->players[SlotOf(shown)]->ShowCrown(gameStart && GetPlayPlace(shown) == 1 && scoreList[shown] > 0);
    }
}

void GameManager::TakeScores(const std::vector<int32_t>& scores) {
    if (scores.size() != SEAT_COUNT) return;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) SetPlayerScore(seat, scores[seat]);
}

// The master keeps its own list, and a client without a published list keeps what it has.
void GameManager::UpdateScore() {
    const auto scores = GetRoomProperty(RoomKeys::SCORE_LIST);
    if (scores && !Net().IsMasterClient()) TakeScores(*scores);
}

bool GameManager::IsGameDraw() const {
    return !Global().IsSolo() && scoreList[0] == scoreList[1];
}

// The reduction is published because ClickWrong looks it up by sender; without this the penalty
// would ignore the new effect.
void GameManager::AddEffectMultiplier(const EffectMultiplier& effect) {
    effectMultiplier.AddEffectMultiplier(effect);
    SetPlayerProperty(PlayerKeys::WRONG_TAP_REDUCTION, effectMultiplier.wrongMinusValueReduction);
}

// Published again after the removal, or wrong taps would go on being reduced by an effect that has
// ended.
void GameManager::RemoveEffectMultiplier(const EffectMultiplier& effect) {
    effectMultiplier.RemoveEffectMultiplier(effect);
    SetPlayerProperty(PlayerKeys::WRONG_TAP_REDUCTION, effectMultiplier.wrongMinusValueReduction);
}

}  // namespace glintrove
