/*
 * Composes one photo from a backdrop drawing and a recipe. The recipe's colours and layers become
 * a style sheet inside the SVG, which is rendered and perhaps mirrored; props are then placed,
 * differences chosen, and the remaining props and the grain painted on top. One random generator,
 * seeded from the recipe's name, runs through placement and choice, so an extra draw in either
 * changes everything after it.
 */
#include "bake/photos/photo.h"

#include <pugixml.hpp>

#include "bake/graphics/svg.h"
#include "bake/jobs/sources.h"
#include "platform/digest.h"

namespace glintrove::bake {
namespace {

constexpr size_t FEWEST_PROPS = 40;

std::string StyleOf(const PhotoRecipe& recipe, const std::string& svg) {
    std::string style;
    const auto addRule = [&](const std::string& name, const std::string& declarations) {
        // Only an attribute with this single class is found: class="sky far" does not satisfy
        // "sky".
        if (svg.find("class=\"" + name + '"') == std::string::npos) Fail("the backdrop has no class \"{}\"", name);
        style += fmt::format(".{} {{{}}}\n", name, declarations);
    };
    for (const auto& [name, color] : recipe.paints) addRule(name, fmt::format("fill: {0}; stop-color: {0}", color));
    for (const auto& [name, isShown] : recipe.layers) addRule(name, isShown ? "display: inline" : "display: none");
    return style;
}

Bitmap PaintBackdrop(const std::string& svg, const PhotoRecipe& recipe) {
    pugi::xml_document document = ParseSvg(svg);
    // The rules go last in the document, so they win over equally specific ones before them.
    document.document_element().append_child("style").text() = StyleOf(recipe, svg).c_str();
    Bitmap backdrop = RenderSvg(document);
    if (backdrop.width != PHOTO_SIDE || backdrop.height != PHOTO_SIDE) Fail("a backdrop is {0} by {0}", PHOTO_SIDE);
    for (int y = 0; recipe.isMirrored && y < PHOTO_SIDE; ++y)
        std::reverse(&backdrop.At(0, y), &backdrop.At(0, y) + PHOTO_SIDE);
    return backdrop;
}

/// From -1 to 1.
float Noise(int x, int y, int channel) {
    // Adding PHOTO_SIDE keeps the coordinates positive left of and above the frame, where they go
    // down to -41 and -86. The low four bits of the seed are left to the channel.
    return Random((uint64_t(x + PHOTO_SIDE) << 24 | uint64_t(y + PHOTO_SIDE) << 4) + channel).Range(-1.0F, 1.0F);
}

}  // namespace

void AddGrain(Bitmap& picture, glm::vec2 origin) {
    constexpr float GRAIN = 4, MOTTLE = 4.5F;
    constexpr int MOTTLE_SHIFT = 2;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const int x = column + static_cast<int>(origin.x), y = row + static_cast<int>(origin.y);
            const float grain = GRAIN * Noise(x, y, 0);
            Pixel& pixel = picture.At(column, row);
            int channel = 0;
            for (uint8_t* value : {&pixel.r, &pixel.g, &pixel.b}) {
                // The shift gives each square of 4 by 4 pixels one mottle value per channel, a
                // faint tint, while the grain shifts all three channels alike.
                const float mottle = MOTTLE * Noise(x >> MOTTLE_SHIFT, y >> MOTTLE_SHIFT, ++channel);
                *value = static_cast<uint8_t>(std::clamp(*value + grain + mottle, 0.0F, 255.0F));
            }
        }
    }
}

Photo ComposePhoto(const std::string& backdropSvg, const PhotoRecipe& recipe) {
    // Twelve hex digits are 48 bits, which fit the 64 of the seed.
    Random random(std::stoull(Sha256Hex(recipe.name).substr(0, 12), nullptr, 16));
    std::vector<Prop> props = PlaceProps(recipe, random);

    Photo photo{PaintBackdrop(backdropSvg, recipe)};
    // This must come before the props are drawn: it tries changes on the bare backdrop and marks
    // as absent those props that only a piece shows.
    photo.pieces = ChoosePieces(photo.picture.Crop(PHOTO_FRAME), props, random);
    const size_t shown = std::ranges::count_if(props, &Prop::isPresent);
    if (shown < FEWEST_PROPS) Fail("{}: only {} props find room; a photo needs {}", recipe.name, shown, FEWEST_PROPS);

    // Props are placed in frame coordinates but the picture is larger, so the frame's corner (0,
    // 0) has to land on pixel (41, 86).
    const glm::vec2 origin(-PHOTO_FRAME.x, -PHOTO_FRAME.y);
    for (const Prop& prop : props) DrawProp(photo.picture, origin, prop);
    AddGrain(photo.picture, origin);
    return photo;
}

}  // namespace glintrove::bake
