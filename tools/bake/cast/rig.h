#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "bake/cast/wumble.h"
#include "bake/graphics/bitmap.h"

namespace glintrove::bake {

/// A Wumble as the game's `SkeletonData` reads it.
struct Rig {
    Bitmap atlas;
    nlohmann::json skeleton;
};

/// Draws every piece into one atlas, at one pixel per unit, and describes the bones and the animations.
Rig BuildRig(const Wumble& wumble, const std::string& animations);

}  // namespace glintrove::bake
