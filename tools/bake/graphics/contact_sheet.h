#pragma once

#include <string>
#include <vector>

#include "bake/graphics/bitmap.h"

namespace glintrove::bake {

struct SheetTile {
    std::string caption;
    Bitmap picture;
};

/// Lays captioned pictures out in a grid for a person to look over, each fitted into `tileSize` pixels.
Bitmap ContactSheet(const std::vector<SheetTile>& tiles, int columns, int tileSize);

}  // namespace glintrove::bake
