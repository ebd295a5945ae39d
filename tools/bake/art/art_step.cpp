/*
 * Plans the jobs that turn drawings, an icon list and system fonts into the game's art and font
 * resources, and separately the jobs for contact sheets to look at. Planning finds the drawings
 * and reads the icon list; rendering, font reading and encoding wait in each job's make function,
 * which holds copies of what it needs. A sprite's name is its path below the art folder without
 * extension, and it ties the picture file to its entry in the sprite index. Bad input ends in Fail
 * with a message that names the place.
 */
#include "bake/art/art_step.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "bake/art/face_characters.h"
#include "bake/art/face_pictures.h"
#include "bake/art/face_widths.h"
#include "bake/graphics/contact_sheet.h"
#include "bake/graphics/emoji.h"
#include "bake/graphics/svg.h"
#include "bake/jobs/sources.h"
#include "platform/drawn_characters.h"

namespace glintrove::bake {
namespace {

namespace fs = std::filesystem;

// Holds for drawings without a data-scale. The renderer and the index must use the same value, or
// the game would show the picture at the wrong size.
constexpr double DEFAULT_SCALE = 1.5;
constexpr int SHEET_COLUMNS = 8;
constexpr int SHEET_TILE = 220;
// Also the mark by which the emoji font is picked out: it alone gets a table of pictures, and the
// table of widths passes over it.
constexpr const char* EMOJI_FONT = "emoji.ttf";

// The path is taken by value because replace_extension changes it.
std::string SpriteName(const fs::path& art, fs::path file) {
    return PathBelow(art, file.replace_extension());
}

Output SpriteFile(const std::string& name, Bitmap bitmap) {
    // This changes the pixels, so it has to come before the encoding.
    bitmap.BleedEdges();
    return {fmt::format("resources/art/{}.png", name), EncodePng(bitmap)};
}

// Reads a list of numbers separated by spaces. The fallback is both the value for a missing
// attribute and the count that a present one must have. Reading stops at the first text that is
// not a number, so a pivot of "0.5,0.5" yields one number and fails, as does an empty attribute.
std::vector<double> Numbers(pugi::xml_node root, const char* name, std::vector<double> fallback) {
    if (!root.attribute(name)) return fallback;
    std::istringstream text(root.attribute(name).value());
    std::vector<double> numbers(std::istream_iterator<double>(text), {});
    if (numbers.size() != fallback.size()) Fail("{} needs {} number(s)", name, fallback.size());
    return numbers;
}

// An empty node has no attributes and gets the defaults throughout: the given scale, no border and
// a pivot in the middle.
nlohmann::json IndexEntry(pugi::xml_node root, double defaultScale) {
    return {{"scale", Numbers(root, "data-scale", {defaultScale}).front()},
            {"border", Numbers(root, "data-border", {0, 0, 0, 0})},
            {"pivot", Numbers(root, "data-pivot", {0.5, 0.5})}};
}

Bitmap RenderSprite(const fs::path& file) {
    const std::string svg = ReadSource(file);
    // The scale is taken from the index entry itself, so the picture and the index cannot
    // disagree. A malformed border or pivot therefore stops the rendering too.
    return RenderSvg(svg, IndexEntry(ParseSvg(svg).child("svg"), DEFAULT_SCALE).at("scale").get<double>());
}

/// Emoji by sprite name.
std::map<std::string, std::string> ReadIcons(const fs::path& file) {
    std::map<std::string, std::string> icons;
    // The icon list is optional, and without it there are no icons.
    if (!fs::exists(file)) return icons;
    for (const SourceLine& line : SplitLines(ReadSource(file))) {
        if (line.words.size() != 2) Fail("art/icons.txt: line {} is not a name and an emoji", line.number);
        // emplace keeps an existing entry and returns it. A name listed twice with the same emoji
        // passes, and one listed with two different emoji fails below.
        const std::string& emoji = icons.emplace("icons/" + line.words[0], line.words[1]).first->second;
        if (emoji != line.words[1])
            Fail("art/icons.txt: line {}: \"{}\" is already {}", line.number, line.words[0], emoji);
    }
    return icons;
}

// Icons go in first so that a drawing of the same name is noticed: art/icons/star.svg and an icon
// called star would both be "icons/star" and write the same picture file.
Output SpriteIndex(const fs::path& art, const std::vector<fs::path>& drawings, const std::vector<std::string>& icons) {
    nlohmann::json index = nlohmann::json::object();
    // Icons have no drawing to read attributes from, and their scale is 1.
    for (const std::string& icon : icons) index[icon] = IndexEntry({}, 1);
    for (const fs::path& file : drawings) {
        const std::string name = SpriteName(art, file);
        try {
            if (index.contains(name)) Fail("icons.txt has an icon of this name");
            index[name] = IndexEntry(ParseSvg(ReadSource(file)).child("svg"), DEFAULT_SCALE);
        } catch (const std::runtime_error& error) {
            // The inner messages do not know the drawing, so they are passed on with its path in
            // front.
            Fail("art/{}.svg: {}", name, error.what());
        }
    }
    return {"resources/art/index.json", index.dump()};
}

/// A font file of the system as the game ships it, and the faces of it that the game draws with.
struct ShippedFont {
    fs::path source;
    std::string name;
    // Indices within the font file. A file with a single face has just face 0, while a collection
    // needs its faces named.
    std::vector<unsigned> faces = {0};
};

std::vector<ShippedFont> ShippedFonts() {
    // The collection holds the faces for Japan, Korea, mainland China, Taiwan and Hong Kong; the game draws with the
    // two of Taiwan and mainland China.
    std::vector<ShippedFont> fonts = {{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "main.ttf"},
                                      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "chinese.ttc", {2, 3}},
                                      {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", EMOJI_FONT},
                                      {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf", "symbols2.ttf"}};
    // The faces of the other scripts that players write their names in, bold where the face has a bold weight.
    for (const auto& [face, name] :
         std::vector<std::pair<std::string, std::string>>{{"", "latin"},
                                                          {"Arabic", "arabic"},
                                                          {"Hebrew", "hebrew"},
                                                          {"Devanagari", "devanagari"},
                                                          {"Bengali", "bengali"},
                                                          {"Gurmukhi", "gurmukhi"},
                                                          {"Gujarati", "gujarati"},
                                                          {"Oriya", "oriya"},
                                                          {"Tamil", "tamil"},
                                                          {"Telugu", "telugu"},
                                                          {"Kannada", "kannada"},
                                                          {"Malayalam", "malayalam"},
                                                          {"Sinhala", "sinhala"},
                                                          {"Thai", "thai"},
                                                          {"Lao", "lao"},
                                                          {"Khmer", "khmer"},
                                                          {"Myanmar", "myanmar"},
                                                          {"Georgian", "georgian"},
                                                          {"Armenian", "armenian"},
                                                          {"Ethiopic", "ethiopic"},
                                                          {"Thaana", "thaana"},
                                                          {"Symbols", "symbols"},
                                                          {"Cherokee", "cherokee"},
                                                          {"Adlam", "adlam"},
                                                          {"Javanese", "javanese"},
                                                          {"OlChiki", "olchiki"},
                                                          {"CanadianAboriginal", "canadian"}}) {
        // The empty face gives NotoSans-Bold.ttf, shipped as latin.ttf, and "Thai" gives
        // NotoSansThai-Bold.ttf, shipped as thai.ttf.
        fonts.push_back({"/usr/share/fonts/truetype/noto/NotoSans" + face + "-Bold.ttf", name + ".ttf"});
    }
    // Those that come in one weight only.
    for (const auto& [face, name] :
         std::vector<std::pair<std::string, std::string>>{{"SerifTibetan-Bold", "tibetan"},
                                                          {"SansMongolian-Regular", "mongolian"},
                                                          {"SansSyriac-Regular", "syriac"},
                                                          {"SansNKo-Regular", "nko"},
                                                          {"SansTifinagh-Regular", "tifinagh"},
                                                          {"SansYi-Regular", "yi"},
                                                          {"SansVai-Regular", "vai"}}) {
        // Here the face carries its style and weight itself, so "SerifTibetan-Bold" gives
        // NotoSerifTibetan-Bold.ttf.
        fonts.push_back({"/usr/share/fonts/truetype/noto/Noto" + face + ".ttf", name + ".ttf"});
    }
    return fonts;
}

Job CopyFont(const ShippedFont& font) {
    // The copying capture matters in all these jobs: make runs after the planning function has
    // returned, when a reference to its fonts would be dangling.
    return {.name = "fonts/" + font.name, .inputs = {font.source}, .make = [=] {
                return std::vector<Output>{{"resources/fonts/" + font.name, ReadSource(font.source)}};
            }};
}

/// What the shipped faces draw, written down for the rule of names on both sides.
Job DrawnCharactersTable(const std::vector<ShippedFont>& fonts) {
    std::vector<fs::path> sources;
    for (const ShippedFont& font : fonts) sources.push_back(font.source);
    return {.name = "fonts/drawn.txt", .code = {"art"}, .inputs = sources, .make = [=] {
                std::vector<char32_t> drawn;
                for (const ShippedFont& font : fonts) {
                    for (const unsigned face : font.faces) {
                        for (const char32_t character : FaceCharacters(font.source, face)) drawn.push_back(character);
                    }
                }
                // A face's glyph for the object replacement is a stand-in for something that a text cannot hold.
                std::erase(drawn, U'\uFFFC');
                // Several faces draw the same characters, so the list has duplicates in no overall
                // order. The merging below relies on ascending order.
                std::ranges::sort(drawn);
                std::vector<std::pair<char32_t, char32_t>> ranges;
                for (const char32_t character : drawn) {
                    // Joins a character that repeats or directly follows the end of the last
                    // range. The sorted characters 65, 66, 66, 68 give the ranges 65 to 66 and 68
                    // to 68.
                    if (!ranges.empty() && character <= ranges.back().second + 1)
                        ranges.back().second = std::max(ranges.back().second, character);
                    else
                        ranges.emplace_back(character, character);
                }
                return std::vector<Output>{{"resources/fonts/drawn.txt", DrawnCharacters(ranges).Write()}};
            }};
}

/// What the emoji face draws as one picture though it is several characters, for the rule of names on both sides:
/// a name counts a picture as one character, and a chain of emoji that it draws as several pictures as that many.
Job PicturesTable(const ShippedFont& emoji) {
    return {.name = "fonts/pictures.txt", .code = {"art"}, .inputs = {emoji.source}, .make = [=] {
                std::vector<std::u32string> pictures;
                for (const unsigned face : emoji.faces)
                    std::ranges::move(FacePictures(emoji.source, face), std::back_inserter(pictures));
                return std::vector<Output>{{"resources/fonts/pictures.txt", DrawnCharacters::WritePictures(pictures)}};
            }};
}

/// What the faces draw wider than an em, for the bound on one character of a name on both sides. The emoji face draws
/// every picture at one size, and a name's emoji are counted as pictures.
Job WidthsTable(const std::vector<ShippedFont>& fonts) {
    std::vector<fs::path> sources;
    for (const ShippedFont& font : fonts) sources.push_back(font.source);
    return {.name = "fonts/widths.txt", .code = {"art"}, .inputs = sources, .make = [=] {
                // Ordered by character, which the joining of runs below needs.
                std::map<char32_t, unsigned> widest;
                for (const ShippedFont& font : fonts) {
                    if (font.name == EMOJI_FONT) continue;
                    for (const unsigned face : font.faces) {
                        // A new entry starts at 0, so the first width found replaces it. The
                        // widest face counts, since the table serves as an upper bound whichever
                        // face draws the character.
                        for (const auto& [character, width] : FaceWidths(font.source, face))
                            widest[character] = std::max(widest[character], width);
                    }
                }
                std::vector<DrawnCharacters::Width> widths;
                for (const auto& [character, width] : widest) {
                    // Characters of one em or less are left out, so absence from the table means
                    // that the character is no wider than an em.
                    if (width <= DrawnCharacters::EM_HUNDREDTHS) continue;
                    // A run goes on only for the next character with the same width. If 500 and
                    // 501 share a width and 502 has another, the result is 500 to 501 and 502 to
                    // 502; a character left out above also ends the run.
                    if (!widths.empty() && widths.back().last + 1 == character && widths.back().hundredths == width)
                        widths.back().last = character;
                    else
                        widths.push_back({character, character, width});
                }
                return std::vector<Output>{{"resources/fonts/widths.txt", DrawnCharacters::WriteWidths(widths)}};
            }};
}

Output SheetFile(std::string name, const std::vector<SheetTile>& tiles, int columns, int tileSize) {
    // A folder such as art/shop becomes the single file name art-shop.png, with no folder of its
    // own.
    std::ranges::replace(name, '/', '-');
    return {name + ".png", EncodePng(ContactSheet(tiles, columns, tileSize))};
}

}  // namespace

// Plans everything that ships. The icon list is read here and not in a job, because each icon
// becomes a job of its own; a bad line in it therefore stops the planning.
Jobs PlanArt(const fs::path& content) {
    const fs::path art = content / "art";
    const std::vector<fs::path> drawings = FindSources(art, ".svg");
    const std::vector<ShippedFont> fonts = ShippedFonts();
    Jobs jobs = {DrawnCharactersTable(fonts), WidthsTable(fonts)};
    for (const ShippedFont& font : fonts) {
        if (font.name == EMOJI_FONT) jobs.push_back(PicturesTable(font));
    }
    for (const ShippedFont& font : fonts) jobs.push_back(CopyFont(font));
    for (const fs::path& file : drawings) {
        jobs.push_back({.name = PathBelow(content, file), .code = {"art", "graphics"}, .inputs = {file}, .make = [=] {
                            return std::vector{SpriteFile(SpriteName(art, file), RenderSprite(file))};
                        }});
    }
    std::vector<std::string> iconNames;
    for (const auto& icon : ReadIcons(art / "icons.txt")) {
        iconNames.push_back(icon.first);
        // The job carries its emoji as a parameter and does not list icons.txt as an input, so
        // editing one line of the list leaves the description of the other icons' picture jobs as
        // it was.
        jobs.push_back({.name = fmt::format("art/icons.txt ({})", icon.first),
                        .code = {"art", "graphics"},
                        .parameters = icon.second,
                        .make = [=] { return std::vector{SpriteFile(icon.first, EmojiBitmap(icon.second))}; }});
    }
    // The index depends on which sprites exist as well as on what the drawings say. The inputs
    // cover the drawings, while the icon names come from no listed input and have to appear in the
    // parameters.
    std::string names = fmt::format("{}", fmt::join(iconNames, " "));
    for (const fs::path& file : drawings) names += " " + SpriteName(art, file);
    jobs.push_back({.name = "sprite index", .code = {"art"}, .inputs = drawings, .parameters = names, .make = [=] {
                        return std::vector{SpriteIndex(art, drawings, iconNames)};
                    }});
    return jobs;
}

// Plans one sheet for each folder that directly holds drawings, and one for all the icons. These
// jobs declare neither inputs nor code, unlike the ones that ship.
Jobs PlanArtSheets(const fs::path& content) {
    std::map<std::string, std::vector<fs::path>> folders;
    // Grouped by the path below the content folder, so folders of the same name in different
    // places keep separate sheets.
    for (const fs::path& file : FindSources(content / "art", ".svg"))
        folders[PathBelow(content, file.parent_path())].push_back(file);

    Jobs jobs;
    for (const auto& folder : folders) {
        jobs.push_back({.name = folder.first, .make = [folder] {
                            std::vector<SheetTile> tiles;
                            for (const fs::path& file : folder.second)
                                tiles.push_back({file.stem().string(), RenderSprite(file)});
                            return std::vector{SheetFile(folder.first, tiles, SHEET_COLUMNS, SHEET_TILE)};
                        }});
    }
    // The list is read inside the job here, so a bad line fails this sheet and not the planning of
    // the others.
    jobs.push_back({.name = "art/icons.txt", .make = [content] {
                        std::vector<SheetTile> tiles;
                        for (const auto& [name, emoji] : ReadIcons(content / "art/icons.txt"))
                            tiles.push_back({name, EmojiBitmap(emoji)});
                        // Twice the columns at half the tile size keep the sheet as wide as the
                        // others: 16 * 110 = 8 * 220 = 1760.
                        return std::vector{SheetFile("icons", tiles, 2 * SHEET_COLUMNS, SHEET_TILE / 2)};
                    }});
    return jobs;
}

}  // namespace glintrove::bake
