/*
 * Reads a Wumble from its SVG drawing and a shared parts file, and puts its pieces back together
 * as SVG text. Read flattens the drawing into a list of pieces, with included symbols replaced by
 * their parts. From that list Figure joins what one outfit and mood show, while PieceDocument
 * isolates one piece; both wrap the result in the shared style and definitions, without which
 * inherited strokes and references would be lost.
 */
#include "bake/cast/wumble.h"

#include <pugixml.hpp>

#include <iterator>
#include <sstream>

#include "bake/graphics/svg.h"
#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

// Splits the attribute at white space. A missing attribute reads as empty text, so it fails the
// count like one with too few values.
template <class T>
std::vector<T> Values(pugi::xml_node node, const char* attribute, size_t count) {
    std::istringstream text(node.attribute(attribute).value());
    std::vector<T> values(std::istream_iterator<T>(text), {});
    if (values.size() != count) Fail("{} needs {} value(s)", attribute, count);
    return values;
}

Point PointOf(pugi::xml_node node, const char* attribute) {
    const std::vector<double> values = Values<double>(node, attribute, 2);
    return {values[0], values[1]};
}

std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// The attributes that the content of an element inherits.
std::string Style(pugi::xml_node node) {
    // The space before each attribute lets the result directly follow a tag name.
    std::string style;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("stroke") || name == "color" || name == "transform")
            style += fmt::format(R"( {}="{}")", name, attribute.value());
    }
    return style;
}

// An empty skin means that the piece belongs to all outfits, an empty mood that it is tied to
// none. Without a pivot, the rig uses the middle of the cutout.
Wumble::Piece ReadPiece(pugi::xml_node group, std::string svg) {
    if (!group.attribute("data-bone")) Fail("a top-level group needs data-bone or data-include");
    return {.bone = group.attribute("data-bone").value(),
            .parent = group.attribute("data-parent").as_string("body"),
            .skin = group.attribute("data-skin").value(),
            .mood = group.attribute("data-mood").value(),
            .pivot = group.attribute("data-pivot") ? std::optional(PointOf(group, "data-pivot")) : std::nullopt,
            .svg = std::move(svg)};
}

/// A mood's own pieces take the place of these.
bool IsReplaced(std::string_view bone, std::string_view mood) {
    // For "sad" the neutral mouth alone goes; for "happy" the neutral eyes and pupils go as well.
    return (bone == "mouth" && !mood.empty()) || ((bone == "eye" || bone == "pupil") && mood == "happy");
}

}  // namespace

Wumble Wumble::Read(const std::filesystem::path& drawing, const std::filesystem::path& sharedParts) {
    const pugi::xml_document partsDocument = ParseSvg(ReadSource(sharedParts));
    const pugi::xml_document document = ParseSvg(ReadSource(drawing));
    const pugi::xml_node parts = partsDocument.child("svg");
    const pugi::xml_node root = document.child("svg");

    Wumble wumble;
    wumble.name = drawing.stem().string();
    wumble.number = Values<int>(root, "data-number", 1).front();
    wumble.colors = Values<std::string>(root, "data-colors", 3);
    wumble.scenery = Values<std::string>(root, "data-scenery", 2);
    wumble.face = PointOf(root, "data-face");
    wumble.ground = PointOf(parts, "data-ground");
    wumble.viewBox = parts.attribute("viewBox").value();
    wumble.style = Style(parts);
    // A file without definitions adds nothing here. Both sets end up in one document, so their ids
    // must not clash.
    wumble.definitions = Markup(parts.child("defs")) + Markup(root.child("defs"));

    // Pieces keep the order of the drawing, in which later ones are painted over earlier ones; an
    // include puts its parts where its group stands.
    for (const pugi::xml_node group : root.children("g")) {
        const pugi::xml_attribute include = group.attribute("data-include");
        if (!include) {
            wumble.pieces.push_back(ReadPiece(group, Markup(group)));
            continue;
        }
        const pugi::xml_node symbol = parts.find_child_by_attribute("symbol", "id", include.value());
        if (!symbol) Fail("{} has no symbol \"{}\"", sharedParts.filename().string(), include.value());
        for (const pugi::xml_node part : symbol.children("g")) {
            // Wraps each part by itself in the including group's colour, strokes and transform,
            // since the parts become separate pieces.
            wumble.pieces.push_back(ReadPiece(part, fmt::format("<g{}>{}</g>", Style(group), Markup(part))));
        }
    }
    return wumble;
}

std::string Wumble::Styled(std::string_view content) const {
    return fmt::format("<g{}>{}{}</g>", style, definitions, content);
}

std::string Wumble::Document(std::string_view content) const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}</svg>)", viewBox, content);
}

std::string Wumble::PieceDocument(const Piece& piece) const {
    // A piece may reuse the drawing of another, as a right arm does the left.
    std::string others;
    for (const Piece& other : pieces) {
        // As definitions they can be referenced but are not painted, so they stay out of the
        // cutout.
        if (other.svg.find(" id=") != std::string::npos) others += other.svg;
    }
    return Document(fmt::format("<defs>{}</defs>{}", others, Styled(piece.svg)));
}

std::string Wumble::Figure(std::string_view skin, std::string_view mood) const {
    std::string content;
    for (const Piece& piece : pieces) {
        const bool isWorn = piece.skin.empty() || piece.skin == skin;
        // With the mood "happy", a piece marked "happy" passes, one marked "sad" does not, and an
        // unmarked one passes unless IsReplaced names its bone. An empty mood hides the marked
        // ones.
        const bool isShown = piece.mood.empty() ? !IsReplaced(piece.bone, mood) : piece.mood == mood;
        if (isWorn && isShown) content += piece.svg;
    }
    return Styled(content);
}

}  // namespace glintrove::bake
