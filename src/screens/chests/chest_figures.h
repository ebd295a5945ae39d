#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "engine/scene/node.h"
#include "screens/chests/chest_type.h"

namespace glintrove {

/// A chest under its dome of capsules, 400 by 520 and standing on its pivot. It plays "idle", and also has "ready",
/// a hopeful hop, and "lottery", the shaking before a capsule comes out.
NodeOf<SkeletonGraphic> ChestMachine(CHEST_TYPE type);
/// The same in the skins "Normal", "Best", "Silver" and "TV".
NodeOf<SkeletonGraphic> SkinnedChestMachine();

/// Lets a machine loop "ready" or "idle", without starting over when it does so already.
void ShowChestReady(SkeletonGraphic& machine, bool isReady);

/// The halves of a capsule, in the skins "blue" and "yellow". Both have "appear"; then the top flies off with "end",
/// and the bottom gives a jolt with "end2".
NodeOf<SkeletonGraphic> CapsuleTop();
NodeOf<SkeletonGraphic> CapsuleBottom();

}  // namespace glintrove
