/*
 * Keeps, for each seat, which power-ups are in effect and since what room time, and rebuilds the
 * running state from that. Starts and ends travel as messages; each client that accepts one
 * updates its own copy, and the master writes the seat's record to the room. A returning player
 * reads it back and works out from the start times what is left. For computer seats the master
 * announces starts and ends, using timers that a new master sets up again.
 */
#include "core/routines/component_routines.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/net/net_session.h"
#include "match/net/player_id_reorder.h"
#include "match/play/computer_opponent.h"
#include "match/powerups/match_powerups.h"
#include "match/powerups/powerup_bar.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/score_buffs.h"

namespace glintrove {
namespace {

GameManager& Match() {
    return *GameManager::Instance();
}

bool IsComputerOpponent(int seat) {
    const auto user = GlobalGameController::GetInstance()->GetUser(seat);
    return user && user->IsAI() && !user->IsDummyAI();
}

double TimeLeft(const BaseSkillController& controller, double startTime) {
    // With a duration of 20, a start at 100 and the clock at 106, 14 seconds are left. A start
    // that lies ahead of the clock counts as now, so the result never exceeds the duration; it
    // turns negative once the time is over.
    return std::min(startTime - Net().Time(), 0.0) + controller.GetDuration();
}

}  // namespace

void MatchPowerups::AnnounceStart(int seat, const BaseSkillController& controller) const {
    Match().Send(message::UpdatePlayerActivatingPowerups{seat, controller.PowerupID(), Net().Time()});
}

void MatchPowerups::AnnounceEnd(int seat, const std::string& id) const {
    // Marker and record are separate messages because a reflected cast needs only the first: its
    // marker goes, though it was never recorded as started.
    Match().Send(message::RemoveSkillActivatingEffect{seat, id});
    Match().Send(message::RemovePlayerActivatingPowerup{seat, id});
}

Callback<> MatchPowerups::EndCallbackFor(const BaseSkillController& controller) {
    // The id is copied, so the callback does not depend on the controller reference still being
    // valid.
    return {this, [this, id = controller.PowerupID()] { AnnounceEnd(Match().selfPlayerID, id); }};
}

void MatchPowerups::UpdatePlayerActivatingPowerups(const message::UpdatePlayerActivatingPowerups& start,
                                                   const RoomPlayer& sender) {
    if (!Match().MayActFor(sender, start.seat) || !GetController(start.id))
        return NetBehaviour::WarnOfDropped(start.KIND);
    // A repeated start overwrites the time, so the duration counts from the latest one.
    playerActivatingPowerups[start.seat][start.id] = start.startTime;
    ++recordChanges[start.seat][start.id];
    PublishRecord(start.seat);
}

void MatchPowerups::RemovePlayerActivatingPowerup(const message::RemovePlayerActivatingPowerup& end,
                                                  const RoomPlayer& sender) {
    if (!Match().MayActFor(sender, end.seat)) return NetBehaviour::WarnOfDropped(end.KIND);
    playerActivatingPowerups[end.seat].erase(end.id);
    // Counted even if the id was not in the record. That is how ShowMarkersLater learns that a
    // cast ended which never took effect.
    ++recordChanges[end.seat][end.id];
    PublishRecord(end.seat);
}

void MatchPowerups::RemoveSkillActivatingEffect(const message::RemoveSkillActivatingEffect& end,
                                                const RoomPlayer& sender) {
    BaseSkillController* controller = GetController(end.id);
    if (!controller || !Match().MayActFor(sender, end.seat)) return NetBehaviour::WarnOfDropped(end.KIND);
    controller->RemoveActivatingEffect(PlayerIDReorder::GetIndexForPlayerIndex(end.seat));
}

void MatchPowerups::PublishRecord(int seat) const {
    // Each client holds the same kind of record, but a single writer keeps them from overwriting
    // each other in the room.
    if (Net().IsMasterClient())
        SetRoomProperty(RoomKeys::PLAYER_ACTIVATING_POWERUPS, playerActivatingPowerups[seat], std::to_string(seat));
}

void MatchPowerups::ReadRecordFromRoom() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        auto& record = playerActivatingPowerups[seat];
        // If the room has nothing for a seat, the local record stays as it is.
        record = GetRoomProperty(RoomKeys::PLAYER_ACTIVATING_POWERUPS, std::to_string(seat)).value_or(record);
        // Code that walks the record dereferences GetController for each id, so ids that are not
        // configured must go first.
        std::erase_if(record, [this](const auto& entry) { return !GetController(entry.first); });
    }
    if (AbsorbScore1Controller* absorb = Absorb()) absorb->UpdateCasterIDsByCustomProperty();
}

void MatchPowerups::RestoreRunningPowerups() {
    // Read anew, because effects may have started or ended since the controllers were created.
    ReadRecordFromRoom();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        for (const auto& [id, startTime] : playerActivatingPowerups[seat])
            RestorePowerup(seat, *GetController(id), TimeLeft(*GetController(id), startTime));
    }
    // The marks are in the record, but a score buff never left its owner's client.
    for (BaseSkillController* controller : ChosenBuffs()) {
        if (dynamic_cast<ScoreBuffController*>(controller)) controller->ApplyPowerup({});
    }
    bar->StartCommonCooldown();
}

void MatchPowerups::RestorePowerup(int seat, BaseSkillController& controller, double timeLeft) {
    const bool isTimed =
        controller.powerupSettings.isDebuffActiveSkill || controller.powerupSettings.isDefenceActiveSkill;
    const bool isOwn = seat == Match().selfPlayerID;
    if (!isTimed) {
        // Untimed power-ups are merely flagged. The |= matters: the same id recorded for another
        // seat must not clear the player's own flag.
        controller.isExisting |= isOwn;
    } else if (timeLeft > 0 && !isOwn) {
        // Another seat's effect needs no more than its marker on this client.
        controller.ShowActivatingEffect(PlayerIDReorder::GetIndexForPlayerIndex(seat));
    } else if (timeLeft > 0 && !controller.isExisting) {
        // Applied only if it is not running yet, and then shortened to what is left. An effect
        // whose time is over is not restored.
        controller.ApplyPowerup(EndCallbackFor(controller));
        controller.SetDuration(static_cast<float>(timeLeft));
    }
}

void MatchPowerups::RecordComputerHits(const PerSeat<bool>& hit, const BaseSkillController& incoming) {
    PerSeat<bool> obstructed{};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // Limited to the master, as otherwise every client would announce the same hit for the
        // computer.
        if (!hit[seat] || !IsComputerOpponent(seat) || !Net().IsMasterClient()) continue;
        AnnounceStart(seat, incoming);
        EndOnComputerAfter(seat, incoming, incoming.GetDuration());
        obstructed[seat] = incoming.powerupSettings.isDebuffActiveSkill;
    }
    // The computer has no photo to obstruct, so an obstruction holds back its next move instead.
    Match().computer->ItemsHitAI(obstructed);
}

// The timers live on the client that was master, so a new one sets them up from the record, with
// the time left instead of the full duration.
void MatchPowerups::ScheduleComputerRemovals() {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!IsComputerOpponent(seat)) continue;
        for (const auto& [id, startTime] : playerActivatingPowerups[seat])
            EndOnComputerAfter(seat, *GetController(id), TimeLeft(*GetController(id), startTime));
    }
}

void MatchPowerups::EndOnComputerAfter(int seat, const BaseSkillController& controller, double seconds) {
    if (controller.IsUnlimitedDuration()) return;
    // One timer per seat and power-up. Stopping the former one matters after a second hit: with a
    // duration of 20 and hits at 0 and 15, the first timer would end the effect at 20 instead of
    // 35.
    RoutineHandle& removal = computerRemovals[{seat, controller.PowerupID()}];
    removal.Stop();
    removal = RunAfter(this, seconds, [this, seat, id = controller.PowerupID()] { AnnounceEnd(seat, id); });
}

}  // namespace glintrove
