#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

// Buffs that their owner hands on when the match starts. They are in effect on the opponents, for the whole match.

/// Each find of a marked player pays those who cast the mark. The finder loses nothing.
class AbsorbScore1Controller final : public BaseSkillController {
public:
    AbsorbScore1Controller() { unlimitedDuration = true; }

    void ApplyPowerup(Callback<> onEnd) override;

    int32_t GetScoreToAbsorb() const { return absorbingScore; }
    const std::vector<int32_t>& GetCasterIDs() const { return casterIDs; }
    /// Each seat is listed once.
    void AddCasterID(int seat);
    /// Takes the casters from the room, when it lists any.
    void UpdateCasterIDsByCustomProperty();

private:
    int32_t absorbingScore = 20;
    std::vector<int32_t> casterIDs;
};

/// A power-up that a marked player uses takes longer to be ready again.
class IncreaseCooldownController final : public BaseSkillController {
public:
    IncreaseCooldownController() { unlimitedDuration = true; }

    float newCooldown = 10;

    void ApplyPowerup(Callback<> onEnd) override;
    /// Sits on the button until its cool-down is over.
    void ShowCooldownIncreaseEffect(Object& button) const;
};

}  // namespace glintrove
