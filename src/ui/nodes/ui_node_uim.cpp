/*
 * Reads and writes the XML layout documents of nodes. `FromXml` turns text into a `UINodeUIM`, and
 * `Parse` applies that to an object; the other way, `Generate` reads the object and `ToXml` writes
 * the text. One table of attribute names serves both directions. Generating from a node captures
 * the rectangle alone, so a start animation is not carried over from a document applied before.
 */
#include "ui/nodes/ui_node_uim.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

#include "core/string_extensions.h"
#include "ui/nodes/ui_node.h"
#include "ui/transitions/transition_director.h"

namespace glintrove {
namespace {

constexpr const char* ROOT = "UINodeUIM";
constexpr const char* RECTANGLE = "RectTransform";
constexpr const char* START_ANIMATION = "startAnimation";
// Pairs each attribute with its field. An entry added here is both read and written, in this
// order.
constexpr std::pair<const char*, float RectLayoutUIM::*> RECTANGLE_ATTRIBUTES[] = {{"width", &RectLayoutUIM::width},
                                                                                   {"height", &RectLayoutUIM::height},
                                                                                   {"x", &RectLayoutUIM::x},
                                                                                   {"y", &RectLayoutUIM::y}};

float ReadFloat(const pugi::xml_attribute& attribute) {
    // A missing attribute counts as 0, but one that is present and empty fails the check below.
    const std::string text = Trim(attribute.as_string("0"));
    const char* end = text.data() + text.size();
    float value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12px" stops after 12 and is refused. `from_chars`
    // ignores the locale, so the decimal sign is a point everywhere, and it takes no leading plus.
    if (result.ec != std::errc() || result.ptr != end) throw UIMError(fmt::format("\"{}\" is not a float", text));
    return value;
}

// `ReadFloat` can read all of these back, since `from_chars` accepts infinity and NaN in either
// case. Other values get the shortest digits that give the same float again, such as "1.5".
std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return fmt::format("{}", value);
}

}  // namespace

void RectLayoutUIM::Parse(Object& root) const {
    root.SetWorldPosition({x, y});
    root.sizeDelta = {width, height};
}

void RectLayoutUIM::Generate(const Object& root) {
    // The values below are assigned by position, so they must keep the order in which the fields
    // are declared: width, height, x, y.
    const Vec2 position = root.WorldPosition();
    *this = {root.sizeDelta.x, root.sizeDelta.y, position.x, position.y};
}

UINodeUIM UINodeUIM::FromXml(const std::string& text) {
    pugi::xml_document xml;
    if (const auto result = xml.load_string(text.c_str()); !result) throw UIMError(result.description());
    const pugi::xml_node root = xml.document_element();
    if (std::string_view(root.name()) != ROOT) throw UIMError(fmt::format("<{}> was not expected", root.name()));

    UINodeUIM document;
    // A missing attribute leaves the name empty, and `Parse` then starts no transition.
    document.introTransition = root.attribute(START_ANIMATION).as_string();
    // Without this element the optional stays unset, and the object keeps its own place and size.
    // An element with only a width sets the height, x and y to 0.
    if (const pugi::xml_node element = root.child(RECTANGLE)) {
        RectLayoutUIM& rectangle = document.rectLayoutDocument.emplace();
        for (const auto& [name, field] : RECTANGLE_ATTRIBUTES) rectangle.*field = ReadFloat(element.attribute(name));
    }
    return document;
}

std::string UINodeUIM::ToXml() const {
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child(ROOT);
    if (!introTransition.empty()) root.append_attribute(START_ANIMATION) = introTransition.c_str();
    if (rectLayoutDocument) {
        pugi::xml_node element = root.append_child(RECTANGLE);
        for (const auto& [name, field] : RECTANGLE_ATTRIBUTES)
            element.append_attribute(name) = FloatText((*rectLayoutDocument).*field).c_str();
    }
    std::ostringstream text;
    // Raw output puts the document on one line, without indents or an XML declaration.
    xml.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

void UINodeUIM::Parse(Object& root) const {
    // The rectangle comes first, so that the transition starts from the place the document gives.
    // If the director is missing, the error is thrown with the rectangle already applied.
    if (rectLayoutDocument) rectLayoutDocument->Parse(root);
    if (introTransition.empty()) return;
    auto* director = root.Get<TransitionDirector>();
    if (!director) throw UIMError(root.Path() + " has no transition director");
    director->StartTransitionSetByName(introTransition);
}

void UINodeUIM::Generate(const Object& root) {
    rectLayoutDocument.emplace().Generate(root);
}

void InitUINodeWithUIM(UINode& node, const std::string& text) {
    UINodeUIM::FromXml(text).Parse(node.GetObject());
}

std::string GenerateUIMFromUINode(const UINode& node) {
    UINodeUIM document;
    document.Generate(node.GetObject());
    return document.ToXml();
}

}  // namespace glintrove
