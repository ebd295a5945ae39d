#pragma once

#include "engine/scene/component.h"
#include "match/rules/computer_rules.h"
#include "match/rules/seats.h"

namespace glintrove {

/// Plays the computer's seats, on the master. Its claims and wrong taps travel as a person's do.
class ComputerOpponent final : public Component {
public:
    /// Read from the preferences of the same names; the developer's tuning screen may also set them here.
    ComputerOverrides overrides;
    /// The computer throws this power-up from that seat at the local player. While nobody listens, it answers instead.
    Event<const std::string&, int> throwsPowerup;

    /// The master picks the first turn's level and the power-ups, and writes them into the room.
    void ChooseTuning();
    /// What the computer may throw: the power-ups in the room, or any that it could pick when there are none there.
    static std::vector<std::string> PossiblePowerups();
    void UpdateAIByCustomProperties();
    /// Each turn after the first has a random level.
    void DrawNextLevel();

    /// One frame of a running turn.
    void RunAI();
    void ResetAICombo() { AIcomboCount = {}; }
    /// Delays the seats that a power-up has hit.
    void ItemsHitAI(const PerSeat<bool>& hitSeats);

    void Awake() override;

private:
    void Act(int seat);
    void Claim(int seat);
    bool TryUsePowerup(int seat);
    ComputerTuning Tuning() const { return TuningFor(AILevel, aiUsePowerupPercentage, overrides); }
    float DrawCoolDown() const;

    int AILevel = MIN_AI_LEVEL;
    float aiUsePowerupPercentage = 0;
    std::vector<std::string> AISelectedPowerupIDs;
    PerSeat<float> coolDownTime{};
    PerSeat<int32_t> AIcomboCount{};
    /// The computer throws nothing while its last power-up lasts.
    float powerupWait = 0;
};

}  // namespace glintrove
