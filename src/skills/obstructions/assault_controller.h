#pragma once

#include "engine/render/sprite.h"
#include "skills/base_skill_controller.h"

namespace glintrove {

/// Sends waves of cars across the photos. It ends with its last wave, a little before its duration is over.
class AssaultController final : public BaseSkillController {
public:
    int waveCount = 6;

    void ApplyPowerup(Callback<> onEnd) override;
    void PowerupEnd() override;

private:
    std::vector<std::string> ArtNames() const override;
    Routine SendWaves();
    void SpawnCars(float crossingSeconds);
    void ClearAllCars();

    /// Holds the cars that are on their way.
    Ref<Object> road;
    RoutineHandle waves;
};

}  // namespace glintrove
