#pragma once

#include <string>
#include <string_view>

#include "bake/graphics/bitmap.h"

namespace pugi {
class xml_document;
}

namespace glintrove::bake {

/// Draws an SVG document at `scale` pixels per unit. `<image href="emoji:🌲" .../>` places an emoji.
Bitmap RenderSvg(std::string_view svg, double scale = 1);
Bitmap RenderSvg(const pugi::xml_document& svg, double scale = 1);

/// Parses SVG text; fails with the line of a syntax error.
pugi::xml_document ParseSvg(std::string_view svg);

/// The `href` with which an `<image>` shows a bitmap.
std::string ImageHref(const Bitmap& bitmap);

}  // namespace glintrove::bake
