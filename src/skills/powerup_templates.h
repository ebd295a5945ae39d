#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

/// The controller that carries a power-up's effect, with its art. One that acts on the server alone gets the plain
/// base.
NodeOf<BaseSkillController> ComposePowerup(const PowerupSettings& settings);

}  // namespace glintrove
