#pragma once

#include "engine/scene/node.h"

namespace glintrove {

/// The developer tools of one scene: the debug window and the room inspector.
Node DeveloperTools();

/// Places them into every scene that loads from now on.
void PlaceDeveloperTools();

}  // namespace glintrove
