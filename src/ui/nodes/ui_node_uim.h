#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace glintrove {

class Object;
class UINode;

class UIMError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The rectangle part of a layout document: a size delta and a world position.
struct RectLayoutUIM {
    float width = 0, height = 0, x = 0, y = 0;

    void Parse(Object& root) const;
    void Generate(const Object& root);
};

/// A node's layout document:
/// `<UINodeUIM startAnimation="Popup"><RectTransform width="200" height="80" x="0" y="1.5" /></UINodeUIM>`.
struct UINodeUIM {
    std::optional<RectLayoutUIM> rectLayoutDocument;
    /// The transition set to start once the document is applied; may be empty.
    std::string introTransition;

    /// Throws `UIMError` for a text that is no such document.
    static UINodeUIM FromXml(const std::string& text);
    std::string ToXml() const;

    /// Applies the document to a node's object.
    void Parse(Object& root) const;
    void Generate(const Object& root);
};

void InitUINodeWithUIM(UINode& node, const std::string& text);
std::string GenerateUIMFromUINode(const UINode& node);

}  // namespace glintrove
