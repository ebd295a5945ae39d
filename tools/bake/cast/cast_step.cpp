/*
 * Turns the drawings of the cast into the assets of one bundle. PlanCast makes a job for the
 * character list and one for each Wumble; BakeWumble draws the atlas, skeleton and pictures, while
 * CharacterList writes settings that refer to those files by name. The two are tied by nothing but
 * the naming pattern, so a change to the names in one must be made in the other. PlanCastSheets
 * draws the same figures and pictures for viewing, outside the bundle.
 */
#include "bake/cast/cast_step.h"

#include <algorithm>
#include <array>

#include "bake/bundles/bundle_step.h"
#include "bake/cast/rig.h"
#include "bake/graphics/contact_sheet.h"
#include "bake/graphics/svg.h"
#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* BUNDLE = "character_list";

// One look of a Wumble; the character list has a separate entry for each pairing of the two.
struct Outfit {
    const char* skin;
    /// What a character's id adds to its Wumble's name.
    const char* suffix;
    /// The letter in the id of its character skill.
    char skillSeries;
};

// The plain outfit has to stay first with an empty suffix: backdrops are made with it, and their
// names in the settings carry no suffix.
constexpr std::array<Outfit, 3> OUTFITS = {{{"plain", "", 'A'}, {"a", "_a", 'B'}, {"b", "_b", 'C'}}};

/// The files of `cast/`.
struct CastSources {
    explicit CastSources(const fs::path& content)
        : parts(content / "cast/parts.svg"),
          animations(content / "cast/animations.txt"),
          wumbles(FindSources(content / "cast/wumbles", ".svg")),
          pictures(FindSources(content / "cast/pictures", ".svg")),
          backdrops(FindSources(content / "cast/backdrops", ".svg")) {}

    std::vector<Wumble> ReadAll() const {
        std::vector<Wumble> all;
        for (const fs::path& file : wumbles) all.push_back(Wumble::Read(file, parts));
        // Orders the list and the sheets by number rather than by file name.
        std::ranges::sort(all, {}, &Wumble::number);
        return all;
    }

    fs::path parts;
    fs::path animations;
    std::vector<fs::path> wumbles;
    /// Made for every outfit.
    std::vector<fs::path> pictures;
    /// Made once for each Wumble.
    std::vector<fs::path> backdrops;
};

/// Fills the `{placeholders}` of a picture's template and draws it.
Bitmap Portray(const fs::path& picture, const Wumble& wumble, const Outfit& outfit) {
    // The picture is a fmt template, so literal braces in it, as in a style sheet, must be
    // doubled, and a placeholder without an argument here throws.
    Bitmap bitmap =
        RenderSvg(fmt::format(fmt::runtime(ReadSource(picture)), fmt::arg("figure", wumble.Figure(outfit.skin)),
                              fmt::arg("happy", wumble.Figure(outfit.skin, "happy")), fmt::arg("faceX", wumble.face.x),
                              fmt::arg("faceY", wumble.face.y), fmt::arg("color1", wumble.colors[0]),
                              fmt::arg("color2", wumble.colors[1]), fmt::arg("color3", wumble.colors[2]),
                              fmt::arg("scenery1", wumble.scenery[0]), fmt::arg("scenery2", wumble.scenery[1])));
    bitmap.BleedEdges();
    return bitmap;
}

std::vector<Output> BakeWumble(const CastSources& sources, const fs::path& drawing) {
    const Wumble wumble = Wumble::Read(drawing, sources.parts);
    const Rig rig = BuildRig(wumble, ReadSource(sources.animations));
    std::vector<Output> outputs = {BundleAsset(BUNDLE, wumble.name + "_atlas.png", EncodePng(rig.atlas)),
                                   BundleAsset(BUNDLE, wumble.name + "_skeleton.json", rig.skeleton.dump())};
    // The Wumble "bo" in the outfit "a" with portrait.svg gives bo_a_portrait.png.
    const auto add = [&](const fs::path& picture, const Outfit& outfit) {
        const std::string file = fmt::format("{}{}_{}.png", wumble.name, outfit.suffix, picture.stem().string());
        outputs.push_back(BundleAsset(BUNDLE, file, EncodePng(Portray(picture, wumble, outfit))));
    };
    for (const fs::path& backdrop : sources.backdrops) add(backdrop, OUTFITS.front());
    for (const Outfit& outfit : OUTFITS) {
        for (const fs::path& picture : sources.pictures) add(picture, outfit);
    }
    return outputs;
}

// For the Wumble "bo" with number 7 and the second outfit, the id is "bo_a" and the skill
// "CharSkillB07". Skeleton and atlas carry the Wumble's bare name because its outfits share them
// and differ by skin.
nlohmann::json CharacterSettings(const CastSources& sources, const Wumble& wumble, const Outfit& outfit) {
    const std::string id = wumble.name + outfit.suffix;
    nlohmann::json settings = {
        {"id", id},
        {"character_skill_ids", {fmt::format("CharSkill{}{:02}", outfit.skillSeries, wumble.number)}},
        {"skeleton", wumble.name + "_skeleton"},
        {"atlas", wumble.name + "_atlas"},
        {"skin", outfit.skin}};
    // The file's stem serves as the key and ends the asset's name, without the extension. Stems
    // must therefore differ from the fixed keys above and between pictures and backdrops, or the
    // later value replaces the earlier.
    for (const fs::path& picture : sources.pictures)
        settings[picture.stem()] = fmt::format("{}_{}", id, picture.stem().string());
    for (const fs::path& backdrop : sources.backdrops)
        settings[backdrop.stem()] = fmt::format("{}_{}", wumble.name, backdrop.stem().string());
    for (const char* cry : {"idle", "provoke", "sad", "winning"})
        settings[fmt::format("sfx_{}", cry)] = fmt::format("{} {}", wumble.name, cry);
    for (size_t index = 0; index < wumble.colors.size(); ++index)
        settings[fmt::format("color_{}", index + 1)] = wumble.colors[index];
    return settings;
}

Output CharacterList(const CastSources& sources) {
    const std::vector<Wumble> wumbles = sources.ReadAll();
    nlohmann::json list = nlohmann::json::array();
    // Outfits form the outer loop, so with 10 Wumbles the second outfit starts at index 10.
    for (const Outfit& outfit : OUTFITS) {
        for (const Wumble& wumble : wumbles) list.push_back(CharacterSettings(sources, wumble, outfit));
    }
    return BundleAsset(BUNDLE, "CharacterList.json", nlohmann::json{{"list", list}}.dump());
}

std::vector<Output> Sheets(const CastSources& sources) {
    constexpr int FIGURE_TILE = 270;
    constexpr int PICTURE_TILE = 180;
    const std::vector<Wumble> wumbles = sources.ReadAll();
    std::vector<SheetTile> figures;
    // Adds one tile per Wumble, which fills a row because the sheet below has as many columns as
    // there are Wumbles: three rows of outfits, then two of moods.
    const auto addRow = [&](const Outfit& outfit, const std::string& mood) {
        for (const Wumble& wumble : wumbles) {
            figures.push_back({fmt::format("{}{} {}", wumble.name, outfit.suffix, mood),
                               RenderSvg(wumble.Document(wumble.Figure(outfit.skin, mood)))});
        }
    };
    for (const Outfit& outfit : OUTFITS) addRow(outfit, "");
    for (const char* mood : {"happy", "sad"}) addRow(OUTFITS.front(), mood);

    std::vector<SheetTile> pictures;
    for (const Wumble& wumble : wumbles) {
        // Spreads the outfits over the sheet by number: 7 % 3 = 1 picks the second.
        const Outfit& outfit = OUTFITS[static_cast<size_t>(wumble.number) % OUTFITS.size()];
        for (const auto* files : {&sources.pictures, &sources.backdrops}) {
            for (const fs::path& file : *files)
                pictures.push_back({file.stem().string(), Portray(file, wumble, outfit)});
        }
    }
    const auto columns = static_cast<int>(sources.pictures.size() + sources.backdrops.size());
    return {{"cast.png", EncodePng(ContactSheet(figures, static_cast<int>(wumbles.size()), FIGURE_TILE))},
            {"cast-pictures.png", EncodePng(ContactSheet(pictures, columns, PICTURE_TILE))}};
}

}  // namespace

Jobs PlanCast(const fs::path& content) {
    const CastSources sources(content);
    // Without drawings there is no job, and so no list with zero entries.
    if (sources.wumbles.empty()) return {};
    std::vector<fs::path> shared = {sources.parts, sources.animations};
    shared.insert(shared.end(), sources.pictures.begin(), sources.pictures.end());
    shared.insert(shared.end(), sources.backdrops.begin(), sources.backdrops.end());

    // Takes in the whole folder, since the list depends on the Wumbles' data and on the names of
    // pictures and backdrops.
    Jobs jobs = {{.name = "cast", .code = {"cast"}, .inputs = FindSources(content / "cast"), .make = [=] {
                      return std::vector{CharacterList(sources)};
                  }}};
    for (const fs::path& drawing : sources.wumbles) {
        jobs.push_back(
            {.name = PathBelow(content, drawing), .code = {"cast", "graphics"}, .inputs = shared, .make = [=] {
                 return BakeWumble(sources, drawing);
             }});
        // The drawing joins this job's own copy of the shared inputs; BakeWumble reads no other
        // Wumble's drawing.
        jobs.back().inputs.push_back(drawing);
    }
    return jobs;
}

Jobs PlanCastSheets(const fs::path& content) {
    // The folder is searched when the job runs, not when it is planned.
    return {{.name = "cast", .make = [content] { return Sheets(CastSources(content)); }}};
}

}  // namespace glintrove::bake
