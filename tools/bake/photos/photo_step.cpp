/*
 * Plans the jobs that turn scene sheets into photo bundles, a channel setting and contact sheets.
 * PlanPhotos reads the sheets for their photo names at once, but painting waits for the `make`
 * functions, which read the sources again. There ComposePhoto turns each recipe into a Photo;
 * Publish packs its patches into an atlas, records where they belong and encodes the files, while
 * TilesOf shows the same photo to people. A photo's name settles its map, and the map its bundle.
 */
#include "bake/photos/photo_step.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "bake/bundles/bundle_step.h"
#include "bake/graphics/contact_sheet.h"
#include "bake/jobs/sources.h"
#include "bake/photos/photo.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

constexpr int ATLAS_WIDTH = 512, ATLAS_GAP = 2;
constexpr int THUMBNAIL_REDUCTION = 3;

std::vector<fs::path> SceneSheets(const fs::path& content) {
    return FindSources(content / "photos", ".scene");
}

fs::path BackdropOf(fs::path sheet) {
    return sheet.replace_extension(".svg");
}

/// None for a broken sheet, whose own job tells what is wrong with it.
std::vector<PhotoRecipe> RecipesOf(const fs::path& sheet) {
    try {
        return ParseSceneSheet(ReadSource(sheet));
    } catch (const std::exception&) {
        return {};
    }
}

/// "meadow_03" belongs to the map "meadow", whose photos share a bundle.
std::string MapOf(const std::string& photo) {
    // Cuts at the last underscore, so "old_mill_02" gives "old_mill"; a name without one is its
    // own map.
    return photo.substr(0, photo.rfind('_'));
}

std::string BundleOf(const std::string& map) {
    return "photos_" + map;
}

// Shrinks the framed part by averaging squares of 3 by 3 pixels, which makes 942 by 852 into 314
// by 284. In the inner loop `i` runs through a square row by row: i = 5 is column 2 of row 1.
Bitmap Thumbnail(const Bitmap& picture) {
    constexpr int N = THUMBNAIL_REDUCTION;
    Bitmap small(PHOTO_FRAME.width / N, PHOTO_FRAME.height / N);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            glm::ivec3 sum(0);
            for (int i = 0; i < N * N; ++i) {
                const Pixel& pixel = picture.At(PHOTO_FRAME.x + x * N + i % N, PHOTO_FRAME.y + y * N + i / N);
                sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
            }
            sum /= N * N;
            small.At(x, y) = {uint8_t(sum.r), uint8_t(sum.g), uint8_t(sum.b), 255};
        }
    }
    return small;
}

/// Packs the patches in rows, and tells where each went.
Bitmap PackAtlas(const std::vector<Piece>& pieces, std::vector<Area>& places) {
    // `bottom` is the lowest edge so far plus the gap, and becomes the top of the next row. Two
    // patches 250 wide share a row, as the second ends at 252 + 250 = 502; a third would start at
    // 504 and end beyond 512, so it wraps. The gap keeps neighbours from bleeding into each other
    // when the atlas is sampled smoothly.
    int x = 0, y = 0, bottom = 0;
    for (const Piece& piece : pieces) {
        if (x + piece.cell.width > ATLAS_WIDTH) std::tie(x, y) = std::pair(0, bottom);
        places.push_back({x, y, piece.cell.width, piece.cell.height});
        x += piece.cell.width + ATLAS_GAP;
        bottom = std::max(bottom, y + piece.cell.height + ATLAS_GAP);
    }
    Bitmap atlas(ATLAS_WIDTH, bottom);
    for (size_t i = 0; i < pieces.size(); ++i) atlas.Paste(pieces[i].patch, places[i].x, places[i].y);
    // Patches carry the colours of their whole cell even where they are transparent. Making those
    // pixels all alike hides nothing and lets the PNG compress better.
    for (Pixel& pixel : atlas.pixels) pixel = pixel.a == 0 ? Pixel{} : pixel;
    return atlas;
}

std::vector<Output> Publish(const std::string& name, const Photo& photo) {
    std::vector<Area> places;
    const Bitmap atlas = PackAtlas(photo.pieces, places);
    const glm::vec2 atlasSize(atlas.width, atlas.height);

    PhotoData data{name, name + "_atlas"};
    for (size_t i = 0; i < places.size(); ++i) {
        const Area &cell = photo.pieces[i].cell, &place = places[i];
        // The centre is a share of the display size, and its height is turned round below to count
        // from the bottom, whereas cells count from the top.
        const glm::vec2 size(cell.width, cell.height),
            centre = (glm::vec2(cell.x, cell.y) + size / 2.0F) / PHOTO_DISPLAY_SIZE;
        // The lower left corner in the atlas, again counted from the bottom. In an atlas of 512 by
        // 400, a patch of 128 by 100 at the top left gets the corner (0, 0.75) and the size (0.25,
        // 0.25).
        const glm::vec2 corner = glm::vec2(place.x, atlas.height - place.y - place.height) / atlasSize;
        data.answerPiecesData.push_back(
            {.difficulty = photo.pieces[i].difficulty,
             .colliderMode = PhotoData::PhotoPieceData::COLLIDER_MODE::RECTANGLE,
             .colliderVertex = {{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}},
             .pieceName = fmt::format("{}_piece_{}", name, i + 1),
             .position = {centre.x, 1 - centre.y},
             .atlasRect = {corner.x, corner.y, size.x / atlasSize.x, size.y / atlasSize.y}});
    }
    const std::string bundle = BundleOf(MapOf(name));
    return {VariantBundleAsset(bundle, name + ".jpg", EncodeJpeg(photo.picture, 92)),
            VariantBundleAsset(bundle, name + "_thumbnail.jpg", EncodeJpeg(Thumbnail(photo.picture))),
            VariantBundleAsset(bundle, name + "_atlas.png", EncodePng(atlas)),
            VariantBundleAsset(bundle, name + "_data.bytes", PhotoData::Pack(data))};
}

std::string ChannelSettingOf(const fs::path& channelList, const std::vector<std::string>& photos) {
    // Finds only neighbours that are equal, so `photos` must be sorted, as PhotoNames returns
    // them.
    if (const auto twice = std::ranges::adjacent_find(photos); twice != photos.end())
        Fail("two photos are named {}", *twice);
    nlohmann::json setting;
    size_t listed = 0;
    for (const SourceLine& line : SplitLines(ReadSource(channelList))) {
        if (line.words.size() != 2) Fail("line {}: a channel and its map are expected", line.number);
        // The line's second word is the map; a copy of all names is thinned down to the photos of
        // that map, which stay in order.
        std::vector<std::string> own = photos;
        std::erase_if(own, [&](const std::string& photo) { return MapOf(photo) != line.words[1]; });
        if (own.empty()) Fail("line {}: the map {} has no photos", line.number, line.words[1]);
        listed += own.size();
        setting["photosets"].push_back(BundleOf(line.words[1]));
        setting["items"].push_back({{"channelName", line.words[0]}, {"photos", own}});
    }
    if (listed != photos.size()) Fail("some photos belong to a map that no channel has");
    return setting.dump();
}

/// The photo, and the photo with all its pieces, outlined green, blue or red by difficulty.
std::vector<SheetTile> TilesOf(const std::string& name, const Photo& photo) {
    constexpr std::array<Pixel, 3> OUTLINES{{{0, 255, 0, 255}, {0, 60, 255, 255}, {255, 0, 0, 255}}};
    Bitmap changed = photo.picture.Crop(PHOTO_FRAME);
    for (const auto& [difficulty, cell, patch] : photo.pieces) {
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                Pixel& pixel = changed.At(cell.x + x, cell.y + y);
                // Only the opaque core of a patch is copied; its half-transparent rim is left out.
                if (patch.At(x, y).a == 255) pixel = patch.At(x, y);
                // The outline is three pixels wide, the same as RIM in the choice of pieces. No
                // changed pixel lies that close to the edge of a cell, so the outline covers none.
                if (std::min({x, y, cell.width - 1 - x, cell.height - 1 - y}) < 3)
                    pixel = OUTLINES.at(size_t(difficulty));
            }
        }
    }
    return {{name, photo.picture.Crop(PHOTO_FRAME)}, {"its pieces", changed}};
}

}  // namespace

std::vector<std::string> PhotoNames(const fs::path& content) {
    std::vector<std::string> names;
    for (const fs::path& sheet : SceneSheets(content)) {
        for (const PhotoRecipe& recipe : RecipesOf(sheet)) names.push_back(recipe.name);
    }
    // Sorted by name across all sheets, for the search for duplicates and so that the channel
    // job's parameters do not depend on which sheet holds a photo.
    std::ranges::sort(names);
    return names;
}

Jobs PlanPhotos(const fs::path& content) {
    Jobs jobs;
    for (const fs::path& sheet : SceneSheets(content)) {
        // One job bakes all photos of a sheet, so an edit to one recipe or to the shared backdrop
        // redoes them all. The function holds its own copy of the path because it runs after this
        // loop has ended.
        jobs.push_back({.name = PathBelow(content, sheet),
                        .code = {"photos", "graphics"},
                        .inputs = {sheet, BackdropOf(sheet)},
                        .make = [sheet] {
                            std::vector<Output> outputs;
                            for (const PhotoRecipe& recipe : ParseSceneSheet(ReadSource(sheet))) {
                                const Photo photo = ComposePhoto(ReadSource(BackdropOf(sheet)), recipe);
                                std::ranges::move(Publish(recipe.name, photo), std::back_inserter(outputs));
                            }
                            return outputs;
                        }});
    }
    // Without scene sheets there is no channel job either, so such content needs no channels.txt.
    if (jobs.empty()) return jobs;

    const fs::path channelList = content / "photos/channels.txt";
    const std::vector<std::string> names = PhotoNames(content);
    // The names come from the scene sheets, which are not inputs of this job. As parameters they
    // still get it redone when a photo is added, renamed or removed, but not when a sheet changes
    // in other ways.
    jobs.push_back({.name = PathBelow(content, channelList),
                    .code = {"photos"},
                    .inputs = {channelList},
                    .parameters = fmt::format("{}", fmt::join(names, " ")),
                    .make = [=] {
                        return std::vector{BundleAsset("channel_setting", "ChannelSetting.json",
                                                       ChannelSettingOf(channelList, names))};
                    }});
    return jobs;
}

Jobs PlanPhotoSheets(const fs::path& content) {
    Jobs jobs;
    for (const fs::path& sheet : SceneSheets(content)) {
        // Serves as the job's name and as the path of its one output.
        const std::string file = "photos_" + sheet.stem().string() + ".png";
        jobs.push_back(
            {.name = file, .code = {"photos", "graphics"}, .inputs = {sheet, BackdropOf(sheet)}, .make = [=] {
                 std::vector<SheetTile> tiles;
                 for (const PhotoRecipe& recipe : RecipesOf(sheet)) {
                     const Photo photo = ComposePhoto(ReadSource(BackdropOf(sheet)), recipe);
                     std::ranges::move(TilesOf(recipe.name, photo), std::back_inserter(tiles));
                 }
                 return std::vector{Output{file, EncodePng(ContactSheet(tiles, 4, 480))}};
             }});
    }
    return jobs;
}

}  // namespace glintrove::bake
