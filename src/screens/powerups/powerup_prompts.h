#pragma once

#include "engine/scene/callback.h"
#include "screens/powerups/powerup_picks.h"

namespace glintrove {

/// Offers the way to the shop when a pick failed for want of gems or coins.
void PromptIfShort(PowerupPicks::Verdict verdict, const Callback<>& onGoToShop);

}  // namespace glintrove
