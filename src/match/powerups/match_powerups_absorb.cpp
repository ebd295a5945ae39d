/*
 * Pays the casters of the absorbing power-up when a seat under its effect makes a find.
 * HandleAbsorbScore turns the accepted find into a message, and each client that receives it
 * checks the payment against its own controller before adding the score. The casters are kept in
 * that controller, and the master copies them to the room.
 */
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_popups.h"
#include "match/net/net_session.h"
#include "match/powerups/match_powerups.h"
#include "server/sound/sound_manager.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/powerup_ids.h"

namespace glintrove {

AbsorbScore1Controller* MatchPowerups::Absorb() const {
    return dynamic_cast<AbsorbScore1Controller*>(GetController(PowerupId::ABSORB));
}

void MatchPowerups::AddAbsorbScoreCasterIDRPC(const message::AddAbsorbScoreCasterIDRPC& caster,
                                              const RoomPlayer& sender) {
    if (!Absorb() || !GameManager::Instance()->MayActFor(sender, caster.seat))
        return NetBehaviour::WarnOfDropped(caster.KIND);
    Absorb()->AddCasterID(caster.seat);
    SetAsMaster(RoomKeys::ABSORB_SCORE_CASTERS, Absorb()->GetCasterIDs());
}

void MatchPowerups::HandleAbsorbScore(int finderSeat, Vec2 canvasPoint) const {
    const AbsorbScore1Controller* absorb = Absorb();
    const bool isComputer = GlobalGameController::GetInstance()->GetUser(finderSeat)->IsAI();
    // isExisting speaks for the local player alone, so for a computer's find the record of its
    // seat is consulted instead.
    if (!absorb ||
        !(absorb->isExisting || (isComputer && playerActivatingPowerups[finderSeat].contains(PowerupId::ABSORB))))
        return;
    SoundManager::Play("WUMBLES BATTLESFX019");
    // The point travels in world coordinates, and each receiver converts it to its own canvas.
    const Vec2 position = CanvasToWorld(canvasPoint);
    GameManager::Instance()->Send(message::SendAbsorbScoreToClient{
        absorb->GetCasterIDs(), absorb->GetScoreToAbsorb(), {position.x, position.y}, finderSeat});
}

void MatchPowerups::SendAbsorbScoreToClient(const message::SendAbsorbScoreToClient& payment, const RoomPlayer& sender) {
    GameManager& match = *GameManager::Instance();
    const Vec2 point = WorldToCanvas({payment.position.x, payment.position.y});
    if (!Absorb() || payment.score != Absorb()->GetScoreToAbsorb() || !CANVAS.Contains(point) ||
        !match.MayActFor(sender, payment.finderSeat)) {
        return NetBehaviour::WarnOfDropped(payment.KIND);
    }
    // Walking the own list pays a caster once at most. With own casters 0 and 2 and a message
    // naming 2, 2 and 3, seat 2 is paid once and seat 3 nothing.
    for (const int caster : Absorb()->GetCasterIDs()) {
        if (std::ranges::find(payment.casters, caster) == payment.casters.end()) continue;
        match.AddPlayerScore(caster, payment.score);
        // A caster who made the find is still paid, but sees no popup for it.
        if (caster == match.selfPlayerID && caster != payment.finderSeat)
            match.popups->PopScoreAtPosition(PopScore::ScoreType::ADD, payment.score, point);
    }
}

}  // namespace glintrove
