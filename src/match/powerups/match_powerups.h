#pragma once

#include <map>

#include "match/powerups/powerup_messages.h"
#include "skills/base_skill_controller.h"

namespace glintrove {

class AbsorbScore1Controller;
class PowerupBar;

/// The match's own copy of every power-up, and what happens on each client when one is cast. It keeps the record of
/// what is in effect on whom, which the master mirrors into the room for a player who comes back.
class MatchPowerups final : public Component {
public:
    static Node View(MatchPowerups& powerups);
    /// Only in the match scene.
    static MatchPowerups& Instance();

    Ref<PowerupBar> bar;

    /// Null for an id that is not configured.
    BaseSkillController* GetController(std::string_view id) const;

    /// That power-up's controller while it is in effect on the local player; null otherwise.
    template <class Controller>
    Controller* Running(std::string_view id) const {
        BaseSkillController* controller = GetController(id);
        return controller && controller->isExisting ? dynamic_cast<Controller*>(controller) : nullptr;
    }

    /// What holds the markers of a screen slot; null for a slot without a panel.
    Object* MarkerRow(int slot) const { return markerRows.at(slot); }

    /// Casts unannounced, as the local player.
    void UseSkillOnTarget(const std::string& id, int targetSeat) const;

    void Awake() override;

private:
    // match_powerups.cpp
    void InstantiatePowerupSettings(bool isRejoining);
    std::vector<BaseSkillController*> ChosenBuffs() const;
    void UseSelectedBuffPowerups();
    /// Of what any seat has chosen, a computer too: only that can be cast in this match.
    void HoldArtOfPossibleCasts() const;
    void ThrowForComputer(const std::string& id, int computerSeat) const;
    void ReceivePowerUp(const message::ReceivePowerUp& cast, const RoomPlayer& sender);
    void LogHits(const PerSeat<bool>& hit, const BaseSkillController& incoming) const;
    /// True when a defence took it.
    bool ApplyToSelf(BaseSkillController& incoming);
    void HandleExistingSkill(const BaseSkillController& incoming) const;
    bool IsDefended() const;
    Routine ShowMarkersLater(Ref<BaseSkillController> controller, PerSeat<bool> hit);

    // match_powerups_record.cpp
    void AnnounceStart(int seat, const BaseSkillController& controller) const;
    void AnnounceEnd(int seat, const std::string& id) const;
    Callback<> EndCallbackFor(const BaseSkillController& controller);
    void UpdatePlayerActivatingPowerups(const message::UpdatePlayerActivatingPowerups& start, const RoomPlayer& sender);
    void RemovePlayerActivatingPowerup(const message::RemovePlayerActivatingPowerup& end, const RoomPlayer& sender);
    void RemoveSkillActivatingEffect(const message::RemoveSkillActivatingEffect& end, const RoomPlayer& sender);
    void PublishRecord(int seat) const;
    void ReadRecordFromRoom();
    void RestoreRunningPowerups();
    void RestorePowerup(int seat, BaseSkillController& controller, double timeLeft);
    void RecordComputerHits(const PerSeat<bool>& hit, const BaseSkillController& incoming);
    void ScheduleComputerRemovals();
    void EndOnComputerAfter(int seat, const BaseSkillController& controller, double seconds);

    // match_powerups_absorb.cpp
    AbsorbScore1Controller* Absorb() const;
    void AddAbsorbScoreCasterIDRPC(const message::AddAbsorbScoreCasterIDRPC& caster, const RoomPlayer& sender);
    void HandleAbsorbScore(int finderSeat, Vec2 canvasPoint) const;
    void SendAbsorbScoreToClient(const message::SendAbsorbScoreToClient& payment, const RoomPlayer& sender);

    /// In the order of the configuration.
    std::vector<Ref<BaseSkillController>> controllers;
    PerSeat<Ref<Object>> markerRows;
    /// For each seat, the room's time at which each power-up took effect on it.
    PerSeat<std::map<std::string, double>> playerActivatingPowerups;
    /// For each seat, how often the record of each power-up has changed.
    PerSeat<std::map<std::string, int>> recordChanges;
    std::map<std::pair<int, std::string>, RoutineHandle> computerRemovals;
};

}  // namespace glintrove
