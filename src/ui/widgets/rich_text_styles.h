#pragma once

#include <map>
#include <optional>

#include "engine/widgets/label.h"

namespace glintrove {

class Button;
class Toggle;

/// The text materials that can be asked for by name. Reached as `Shared<TextMaterialRegistry>()`.
struct TextMaterialRegistry {
    std::map<std::string, TextMaterial> materials;
};

/// Gives its object's label a font and a material by name, before its first frame. Without the font it changes nothing.
class RichTextFontReference : public Component {
public:
    std::string fontName;
    std::string materialName;

    void Start() override;
};

/// Lets a label's material follow the state of a button or toggle. A material that is not set changes nothing.
class RichTextMaterialSwap : public Component {
public:
    /// Its own object's label unless set.
    Ref<Label> targetText;
    /// `normalMaterial` is the label's first unless set.
    std::optional<TextMaterial> normalMaterial, disabledMaterial, selectedMaterial;

    void Start() override;
    void OnStateChange(const Button& button);
    void OnStateChange(const Toggle& toggle);

private:
    void Show(bool isInteractable, bool isSelected);
};

}  // namespace glintrove
