#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

/// Turns the right-hand photo upside down, and instead of a marker the hit player's icon on every screen.
class UDFlipController final : public BaseSkillController {
public:
    void ApplyPowerup(Callback<> onEnd) override;
    void PowerupEnd() override;
    void ShowActivatingEffect(int slot) override;
    void RemoveActivatingEffect(int slot) override;

private:
    Routine ShowFlipEffect();
    /// Keeps taps from the photos meanwhile.
    Routine TurnPhoto(float scaleY);
    void TurnIcon(int slot, float scaleY);

    Ref<Object> flipEffect;
    RoutineHandle flipRoutine;
    std::array<Tween, 2> photoTurns;
    PerSeat<Tween> iconTurns;
};

}  // namespace glintrove
