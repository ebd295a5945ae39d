#pragma once

#include "engine/scene/node.h"

namespace glintrove {

/// The developer tools of one scene: the debug window, the room inspector and the cheats.
Node DeveloperTools();

/// Places them into every scene that loads from now on.
void PlaceDeveloperTools();

}  // namespace glintrove
