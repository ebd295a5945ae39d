#pragma once

#include <filesystem>
#include <vector>

namespace glintrove::bake {

/// The characters that one face of a font file maps to a glyph, in order. Fails when the file cannot be read.
std::vector<char32_t> FaceCharacters(const std::filesystem::path& font, unsigned face);

}  // namespace glintrove::bake
