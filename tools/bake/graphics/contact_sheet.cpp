/*
 * Writes one SVG document with each picture embedded as data and its caption below, then lets
 * `RenderSvg` draw it. `columns` must be at least 1, as it divides the tile count.
 */
#include "bake/graphics/contact_sheet.h"

#include <fmt/format.h>

#include "bake/graphics/svg.h"

namespace glintrove::bake {
namespace {

constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 18;

}  // namespace

Bitmap ContactSheet(const std::vector<SheetTile>& tiles, int columns, int tileSize) {
    const int count = static_cast<int>(tiles.size());
    const int stepX = tileSize + GAP;
    const int stepY = tileSize + CAPTION_HEIGHT + GAP;
    // The row count rounds up and one more gap closes each side: 7 tiles of 100 pixels in 3
    // columns take 3 rows, so 3 * 110 + 10 = 340 by 3 * 128 + 10 = 394 pixels.
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Quicksand" )"
                    R"(font-weight="bold" font-size="14" text-anchor="middle" fill="#fff">)"
                    R"(<rect width="100%" height="100%" fill="#7a6bb5"/>)",
                    columns * stepX + GAP, (count + columns - 1) / columns * stepY + GAP);
    for (int index = 0; index < count; ++index) {
        const int x = GAP + index % columns * stepX;
        const int y = GAP + index / columns * stepY;
        svg += fmt::format(R"(<image x="{0}" y="{1}" width="{2}" height="{2}" href="{3}"/>)", x, y, tileSize,
                           ImageHref(tiles[index].picture));
        // CDATA lets a caption hold "&" or "<" without escaping.
        svg += fmt::format(R"(<text x="{}" y="{}"><![CDATA[{}]]></text>)", x + tileSize / 2,
                           y + tileSize + CAPTION_HEIGHT, tiles[index].caption);
    }
    return RenderSvg(svg + "</svg>");
}

}  // namespace glintrove::bake
