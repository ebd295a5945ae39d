#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

/// Applies one power-up on demand, for a button of a test scene.
class PowerupDebugger final : public Component {
public:
    Ref<BaseSkillController> powerupController;

    void TestPowerup() { powerupController->ApplyPowerup({}); }
};

}  // namespace glintrove
