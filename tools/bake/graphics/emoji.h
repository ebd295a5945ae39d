#pragma once

#include <string>

#include "bake/graphics/bitmap.h"

namespace glintrove::bake {

constexpr int EMOJI_SIZE = 128;

/// One Noto Color Emoji glyph, `EMOJI_SIZE` pixels square. Fails when the text is not a single glyph of that font.
Bitmap EmojiBitmap(const std::string& emoji);

}  // namespace glintrove::bake
