#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/ref.h"

namespace glintrove {

class Image;
struct DataStage;

Sprite MapBadge(int map);
/// Lights the first three images by the player's stars on the stage, in the look of its level.
void ShowStars(const std::vector<Ref<Image>>& stars, const DataStage& stage);

}  // namespace glintrove
