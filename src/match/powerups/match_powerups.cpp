/*
 * Turns each incoming ReceivePowerUp message into its effects on this client: log entries, popups,
 * markers on the player panels and, if the local seat is hit, the power-up itself. Awake ties the
 * object to the match's events and messages, and the seated event creates the controllers that the
 * other handlers look up by id. Casts by the local player and by the computer use the same message
 * and so take the same path. The part that concerns the own seat runs through ApplyToSelf, which
 * ends what is replaced, announces the start and involves a running defence.
 */
#include "match/powerups/match_powerups.h"

#include "data/config/game_settings.h"
#include "data/tables/data_powerups.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_hud.h"
#include "match/net/net_session.h"
#include "match/net/player_id_reorder.h"
#include "match/play/computer_opponent.h"
#include "match/powerups/powerup_bar.h"
#include "skills/defences/defence_controllers.h"
#include "skills/powerup_ids.h"
#include "skills/powerup_templates.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// An announced cast shows its markers when its projectile has landed.
constexpr double MARKER_DELAY = 1.6;

GameManager& Match() {
    return *GameManager::Instance();
}

// Without a table row a power-up counts neither as active nor, below, as a buff.
bool IsActivePowerup(const BaseSkillController& controller) {
    const auto row = controller.powerupSettings.Powerup();
    return row && row->IsActive();
}

bool IsBuff(const BaseSkillController& controller) {
    const auto row = controller.powerupSettings.Powerup();
    return row && row->IsBuff();
}

bool IsChosen(const BaseSkillController& controller) {
    const std::vector<std::string>& chosen = User::Current()->powerups;
    return std::ranges::find(chosen, controller.PowerupID()) != chosen.end();
}

void Cast(const std::string& id, int targetSeat, int casterSeat, bool showPopup) {
    std::vector<bool> hit(SEAT_COUNT);
    // An out-of-range seat throws here instead of writing past the end of the list.
    hit.at(targetSeat) = true;
    Match().Send(message::ReceivePowerUp{hit, id, casterSeat, showPopup});
}

// The action receives the screen slot, not the seat: panels are ordered differently from seats, so
// the number has to be converted for each call.
void ForEachSlot(const PerSeat<bool>& seats, BaseSkillController& controller,
                 void (BaseSkillController::*action)(int)) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seats[seat]) (controller.*action)(PlayerIDReorder::GetIndexForPlayerIndex(seat));
    }
}

}  // namespace

Node MatchPowerups::View(MatchPowerups& powerups) {
    return Group(Compose<PowerupBar>().Bind(powerups.bar)).Fill();
}

MatchPowerups& MatchPowerups::Instance() {
    return *Match().powerups;
}

void MatchPowerups::Awake() {
    GameManager& match = Match();
    match.seated.Add({this, &MatchPowerups::InstantiatePowerupSettings});
    // A start and a resume differ: a start applies the chosen buffs afresh, while a resume
    // rebuilds what was running from the room's record. Both then hold the art of whatever may be
    // cast.
    match.playStarted.Add({this, &MatchPowerups::UseSelectedBuffPowerups});
    match.playStarted.Add({this, &MatchPowerups::HoldArtOfPossibleCasts});
    match.playResumed.Add({this, &MatchPowerups::RestoreRunningPowerups});
    match.playResumed.Add({this, &MatchPowerups::HoldArtOfPossibleCasts});
    match.becameMaster.Add({this, &MatchPowerups::ScheduleComputerRemovals});
    match.findAccepted.Add({this, &MatchPowerups::HandleAbsorbScore});
    match.computer->throwsPowerup.Add({this, &MatchPowerups::ThrowForComputer});
    match.Handle(this, &MatchPowerups::ReceivePowerUp);
    match.Handle(this, &MatchPowerups::UpdatePlayerActivatingPowerups);
    match.Handle(this, &MatchPowerups::RemovePlayerActivatingPowerup);
    match.Handle(this, &MatchPowerups::RemoveSkillActivatingEffect);
    match.Handle(this, &MatchPowerups::AddAbsorbScoreCasterIDRPC);
    match.Handle(this, &MatchPowerups::SendAbsorbScoreToClient);
}

void MatchPowerups::InstantiatePowerupSettings(bool isRejoining) {
    std::vector<BaseSkillController*> actives;
    for (const auto& settings : GameSettings::GetInstance()->GetAllPowerupSettings()) {
        // Every configured power-up gets a controller, not just the chosen ones, because a cast by
        // another player is looked up here by its id. Only chosen active ones go on to the bar.
        BaseSkillController& controller = Instantiate(ComposePowerup(*settings), &GetObject());
        controllers.emplace_back(&controller);
        if (IsChosen(controller) && IsActivePowerup(controller)) actives.push_back(&controller);
    }
    bar->SetUp(actives, isRejoining);
    for (int slot = 0; slot < SEAT_COUNT; ++slot) {
        // A slot without a panel keeps its null entry, which MarkerRow passes on.
        const PlayerPanel* panel = Match().hud->PanelAt(slot);
        if (panel)
            markerRows[slot] =
                &Instantiate(Node(Row(4).Anchor(BOTTOM_RIGHT).At(-10, -40).Named("markers")), &panel->GetObject());
    }
    // Has to follow the loop above, since reading the record drops every id that has no controller
    // yet.
    if (isRejoining) ReadRecordFromRoom();
}

BaseSkillController* MatchPowerups::GetController(std::string_view id) const {
    const auto found = std::ranges::find_if(
        controllers, [id](const BaseSkillController* controller) { return controller->PowerupID() == id; });
    return found == controllers.end() ? nullptr : found->Get();
}

std::vector<BaseSkillController*> MatchPowerups::ChosenBuffs() const {
    std::vector<BaseSkillController*> buffs;
    for (BaseSkillController* controller : controllers) {
        if (IsChosen(*controller) && IsBuff(*controller)) buffs.push_back(controller);
    }
    return buffs;
}

void MatchPowerups::UseSelectedBuffPowerups() {
    for (BaseSkillController* controller : ChosenBuffs()) {
        // These buffs do not arrive through ReceivePowerUp, which would otherwise set the caster.
        // They also get no end callback, so AnnounceEnd is not tied to them.
        controller->casterID = Match().selfPlayerID;
        controller->ApplyPowerup({});
    }
    bar->StartCommonCooldown();
}

void MatchPowerups::UseSkillOnTarget(const std::string& id, int targetSeat) const {
    Cast(id, targetSeat, Match().selfPlayerID, false);
}

void MatchPowerups::HoldArtOfPossibleCasts() const {
    std::set<std::string> chosen;
    bool hasComputer = false;
    for (const auto& user : GlobalGameController::GetInstance()->GetAllUsers()) {
        if (!user) continue;
        chosen.insert(user->powerups.begin(), user->powerups.end());
        // A dummy is an AI user as well, but it does not count as a computer opponent here.
        hasComputer = hasComputer || (user->IsAI() && !user->IsDummyAI());
    }
    if (hasComputer) {
        // The computer's possible throws come from ComputerOpponent, in addition to whatever its
        // user entry lists. The set removes ids that several seats share.
        const std::vector<std::string> computer = ComputerOpponent::PossiblePowerups();
        chosen.insert(computer.begin(), computer.end());
    }
    for (BaseSkillController* controller : controllers) {
        if (chosen.contains(controller->PowerupID())) controller->HoldArt();
    }
}

void MatchPowerups::ThrowForComputer(const std::string& id, int computerSeat) const {
    // The target is the player of the client on which the event is raised, and the cast is
    // announced, unlike one from UseSkillOnTarget.
    Cast(id, Match().selfPlayerID, computerSeat, true);
}

void MatchPowerups::ReceivePowerUp(const message::ReceivePowerUp& cast, const RoomPlayer& sender) {
    BaseSkillController* incoming = GetController(cast.id);
    // Has to come before any use of the list: it is copied into an array of SEAT_COUNT elements,
    // which a longer list would overrun. A cast with an unknown id, or for a seat the sender may
    // not act for, is dropped as well.
    if (!incoming || cast.hit.size() != SEAT_COUNT || !Match().MayActFor(sender, cast.casterSeat)) {
        return NetBehaviour::WarnOfDropped(cast.KIND);
    }
    PerSeat<bool> hit{};
    std::ranges::copy(cast.hit, hit.begin());
    const int ownSeat = Match().selfPlayerID;
    incoming->casterID = cast.casterSeat;
    // Logged before the cast is applied, because LogHits asks IsDefended and applying a defence
    // can change the answer.
    LogHits(hit, *incoming);
    RecordComputerHits(hit, *incoming);

    const bool isAnnounced = cast.showPopup && IsActivePowerup(*incoming);
    // An unannounced cast shows its markers at once. For an announced one the caster sees the
    // popup with the targets and a hit player the receiving popup; other clients see neither. A
    // caster who is also hit gets just the first popup.
    if (!isAnnounced) {
        ForEachSlot(hit, *incoming, &BaseSkillController::ShowActivatingEffect);
    } else if (cast.casterSeat == ownSeat) {
        incoming->ShowSkillPopup(hit);
    } else if (hit[ownSeat]) {
        incoming->ShowReceiveSkillPopup();
    }
    // ApplyToSelf runs only if the own seat was hit. When a defence took the cast, this client
    // schedules no markers for it.
    const bool wasTaken = hit[ownSeat] && ApplyToSelf(*incoming);
    if (isAnnounced && !wasTaken) StartRoutine(ShowMarkersLater(incoming, hit));
}

void MatchPowerups::LogHits(const PerSeat<bool>& hit, const BaseSkillController& incoming) const {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (hit[seat]) Match().UpdateGameEventInfo(seat, "power_up_hit", 0, incoming.PowerupID(), IsDefended() ? 0 : 1);
    }
}

bool MatchPowerups::ApplyToSelf(BaseSkillController& incoming) {
    const int ownSeat = Match().selfPlayerID;
    const PowerupSettings& settings = incoming.powerupSettings;
    // Settled before anything is ended or applied, as both can change what is running. The steps
    // below all rely on this one answer.
    const bool isTaken = settings.isDebuffActiveSkill && IsDefended();
    HandleExistingSkill(incoming);
    // A debuff that a defence takes is not announced as started, so this client never enters it in
    // the record as being in effect.
    if (IsBuff(incoming) || settings.isDefenceActiveSkill || (settings.isDebuffActiveSkill && !isTaken))
        AnnounceStart(ownSeat, incoming);
    // A taken debuff is applied as well; the defence is handed the controller afterwards and deals
    // with it from there.
    incoming.ApplyPowerup(EndCallbackFor(incoming));
    if (!isTaken) return false;

    // The reflection goes first if both defences run. The guard branch rests on isTaken, which
    // means that one of the two was found running.
    if (auto* reflection = Running<Reflection1Controller>(PowerupId::REFLECTION)) {
        incoming.RemoveActivatingEffect(PlayerIDReorder::GetIndexForPlayerIndex(ownSeat));
        // The own marker was removed directly in the step above, so the message is needed by the
        // other clients only.
        Match().Send(message::RemoveSkillActivatingEffect{ownSeat, settings.id}, MessageTarget::Others);
        reflection->ReflectionEvent(incoming, incoming.casterID);
    } else {
        Running<GuardController>(PowerupId::GUARD)->GuardSkill(incoming);
    }
    return true;
}

void MatchPowerups::HandleExistingSkill(const BaseSkillController& incoming) const {
    // A debuff displaces debuffs and a defence displaces defences; the two kinds can run side by
    // side. While a defence is up, an incoming debuff displaces nothing, because it will be taken.
    const bool replacesDebuff = incoming.powerupSettings.isDebuffActiveSkill && !IsDefended();
    const bool replacesDefence = incoming.powerupSettings.isDefenceActiveSkill;
    for (BaseSkillController* running : controllers) {
        if (!running->isExisting || !bar->ButtonOf(*running)) continue;
        const PowerupSettings& settings = running->powerupSettings;
        if ((replacesDebuff && settings.isDebuffActiveSkill) || (replacesDefence && settings.isDefenceActiveSkill))
            running->PowerupEnd();
    }
}

bool MatchPowerups::IsDefended() const {
    return Running<Reflection1Controller>(PowerupId::REFLECTION) || Running<GuardController>(PowerupId::GUARD);
}

// The arguments are held by value, since the routine goes on after ReceivePowerUp has returned and
// its local hit array is gone.
Routine MatchPowerups::ShowMarkersLater(Ref<BaseSkillController> controller, PerSeat<bool> hit) {
    const std::string id = controller->PowerupID();
    PerSeat<int> changesAtCast{};
    // Counting changes tells "ended already" from "nothing heard yet", which the record alone
    // cannot, as the id is absent in both cases. With a count of 2 at the cast, a start and an end
    // within the delay make it 4 and the marker is dropped; if it is still 2, the marker is shown.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) changesAtCast[seat] = recordChanges[seat][id];
    co_await Seconds(MARKER_DELAY);
    // A guard or a reflection may have ended it already. Until the record says either way, the cast stands.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const bool isHeardOf = recordChanges[seat][id] != changesAtCast[seat];
        if (isHeardOf && !playerActivatingPowerups[seat].contains(id)) hit[seat] = false;
    }
    ForEachSlot(hit, *controller, &BaseSkillController::ShowActivatingEffect);
    co_await Seconds(controller->GetDuration());
    // Uses the same filtered seats as the showing above, so a seat that was dropped is not
    // touched.
    ForEachSlot(hit, *controller, &BaseSkillController::RemoveActivatingEffect);
}

}  // namespace glintrove
