#pragma once

#include "engine/scene/node.h"

namespace glintrove {

/// A picture that leaps up in a burst of sparks, shudders under a blow and fades, in under two seconds.
Node HitEffect(const std::string& sprite, Color color);

/// Brings a node into the scene and destroys it after some seconds.
void ShowBriefly(const Node& node, Object* parent, float seconds);

}  // namespace glintrove
