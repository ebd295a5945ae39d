#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glintrove::bake {

/// The sequences of two or more characters that one face of a font file draws as a single glyph, such as a flag, an
/// emoji with its skin tone or a family joined by U+200D, as the shaper shows them. Emoji presentation selectors are
/// left out, since the shaper passes over them. In order; fails when the file cannot be read.
std::vector<std::u32string> FacePictures(const std::filesystem::path& font, unsigned face);

}  // namespace glintrove::bake
