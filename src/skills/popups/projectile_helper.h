#pragma once

#include "engine/scene/object.h"

namespace glintrove::ProjectileHelper {

/// Flies an object to the target's x in an arc that rises by `height` and comes down where it started.
void Launch(Object& projectile, const Object& target, float height, float duration, Callback<> onComplete = {},
            float delay = 0);

}  // namespace glintrove::ProjectileHelper
