#pragma once

#include "engine/scene/node.h"

namespace glintrove {

/// The developer tools of one scene: the debug window, the room inspector and the cheats.
Node DeveloperTools();

/// Places them into every scene that loads from now on, and adds the scene of the room test.
void PlaceDeveloperTools();

}  // namespace glintrove
