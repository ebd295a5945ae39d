#pragma once

#include <filesystem>
#include <map>

namespace glintrove::bake {

/// The advance of each character that one face of a font file maps to a glyph, in hundredths of an em, rounded up.
/// Fails when the file cannot be read.
std::map<char32_t, unsigned> FaceWidths(const std::filesystem::path& font, unsigned face);

}  // namespace glintrove::bake
