/*
 * Builds the skeleton data and texture of one Wumble. Its pieces are rendered and cut to their
 * visible part, the cutouts are packed into an atlas, and the bones are then written from both
 * positions, on the drawing and in the atlas. Packing has to come before the bones, which need the
 * final atlas height.
 */
#include "bake/cast/rig.h"

#include <algorithm>
#include <span>
#include <sstream>

#include "bake/graphics/svg.h"
#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

constexpr int ATLAS_WIDTH = 1024;
/// Clear pixels around each piece, so that filtering does not reach its neighbour.
constexpr int MARGIN = 2;

struct Cutout {
    Bitmap picture;
    Area onDrawing;
    Area inAtlas;
};

Cutout CutOut(const Wumble& wumble, const Wumble::Piece& piece) {
    const Bitmap drawing = RenderSvg(wumble.PieceDocument(piece));
    const Area visible = drawing.VisibleArea();
    if (visible.width == 0) Fail("the piece \"{}\" is blank", piece.bone);
    Bitmap picture(visible.width + 2 * MARGIN, visible.height + 2 * MARGIN);
    picture.Paste(drawing.Crop(visible), MARGIN, MARGIN);
    picture.BleedEdges();
    // Moves the origin back by the margin: pixels visible from x = 40, 10 wide, give x = 38 and
    // width 14.
    const Area onDrawing{visible.x - MARGIN, visible.y - MARGIN, picture.width, picture.height};
    return {std::move(picture), onDrawing, {}};
}

/// Fills shelf after shelf, tallest first.
Bitmap PackAtlas(std::vector<Cutout>& cutouts) {
    // Sorting pointers leaves the cutouts themselves in the order of the pieces, which BuildRig
    // relies on to pair them by index.
    std::vector<Cutout*> order;
    order.reserve(cutouts.size());
    for (Cutout& cutout : cutouts) order.push_back(&cutout);
    // Being stable, the sort keeps pieces of equal height in drawing order, so the layout is
    // repeatable.
    std::ranges::stable_sort(order, std::greater(), [](const Cutout* cutout) { return cutout->picture.height; });
    Area shelf;
    for (Cutout* cutout : order) {
        // The shelf's width counts what is filled so far: after 600 pixels, a piece 500 wide would
        // make 1100 and opens a new shelf below.
        if (shelf.width + cutout->picture.width > ATLAS_WIDTH) shelf = {.y = shelf.y + shelf.height};
        cutout->inAtlas = {shelf.width, shelf.y, cutout->picture.width, cutout->picture.height};
        shelf.width += cutout->picture.width;
        shelf.height = std::max(shelf.height, cutout->picture.height);
    }
    Bitmap atlas(ATLAS_WIDTH, shelf.y + shelf.height);
    for (const Cutout& cutout : cutouts) atlas.Paste(cutout.picture, cutout.inAtlas.x, cutout.inAtlas.y);
    return atlas;
}

// Turns y to point upwards: the bone's points count up from the ground, and the region's y from
// the lower edge of the atlas. In an atlas 500 high, a piece at y = 100 with height 60 gets 340.
// Pieces of a mood start with alpha 0.
nlohmann::json Bone(const Wumble& wumble, const Wumble::Piece& piece, const Cutout& cutout, int atlasHeight) {
    const auto fromGround = [&](Point point) {
        return nlohmann::json{point.x - wumble.ground.x, wumble.ground.y - point.y};
    };
    const Point middle{cutout.onDrawing.x + cutout.onDrawing.width / 2.0,
                       cutout.onDrawing.y + cutout.onDrawing.height / 2.0};
    const Area& area = cutout.inAtlas;
    return {{"name", piece.bone},
            {"parent", piece.parent},
            {"skin", piece.skin},
            {"alpha", piece.mood.empty() ? 1 : 0},
            {"pivot", fromGround(piece.pivot.value_or(middle))},
            {"center", fromGround(middle)},
            {"region", {area.x, atlasHeight - area.y - area.height, area.width, area.height}}};
}

// The key "0.5:1.2!" gives time 0.5, value 1.2 and a jump; number parsing stops at the mark.
nlohmann::json Channel(const SourceLine& line) {
    if (line.words.size() < 3) Fail("animations.txt: line {} is not a bone, a property and keys", line.number);
    nlohmann::json keys = nlohmann::json::array();
    for (const std::string& key : std::span(line.words).subspan(2)) {
        std::istringstream text(key);
        double time = 0;
        char colon = 0;
        double value = 0;
        if (!(text >> time >> colon >> value) || colon != ':')
            Fail("animations.txt: line {}: \"{}\" is not time:value", line.number, key);
        keys.push_back({{"time", time}, {"value", value}, {"jump", key.ends_with('!')}});
    }
    return {{"bone", line.words[0]}, {"property", line.words[1]}, {"keys", keys}};
}

// A line whose first word is "animation" sets the name for the channels after it; an animation
// without channels leaves no entry. Expects at least one word per line.
nlohmann::json ParseAnimations(const std::string& text) {
    nlohmann::json animations = nlohmann::json::object();
    std::string name;
    for (const SourceLine& line : SplitLines(text)) {
        if (line.words.front() == "animation") {
            name = line.words.back();
        } else {
            animations[name].push_back(Channel(line));
        }
    }
    return animations;
}

}  // namespace

Rig BuildRig(const Wumble& wumble, const std::string& animations) {
    std::vector<Cutout> cutouts;
    for (const Wumble::Piece& piece : wumble.pieces) cutouts.push_back(CutOut(wumble, piece));
    Bitmap atlas = PackAtlas(cutouts);

    // The root comes first and has a name alone, with no region in the atlas.
    nlohmann::json bones = nlohmann::json::array({{{"name", "root"}}});
    for (size_t index = 0; index < cutouts.size(); ++index)
        bones.push_back(Bone(wumble, wumble.pieces[index], cutouts[index], atlas.height));
    return {std::move(atlas), {{"bones", bones}, {"animations", ParseAnimations(animations)}}};
}

}  // namespace glintrove::bake
