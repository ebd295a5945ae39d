/*
 * Styles labels: one component assigns a font and material by name at its start, the other swaps
 * the material when a button or toggle changes state. Both state handlers end in Show, where
 * disabled outranks selected.
 */
#include "ui/widgets/rich_text_styles.h"

#include "engine/scene/shared.h"
#include "engine/text/font.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

namespace glintrove {

void RichTextFontReference::Start() {
    auto* label = Get<Label>();
    Font* font = Font::Named(fontName);
    if (!label || !font) return;
    label->font = font;
    const auto& materials = Shared<TextMaterialRegistry>().materials;
    if (const auto named = materials.find(materialName); named != materials.end()) label->material = named->second;
}

void RichTextMaterialSwap::Start() {
    if (!targetText) targetText = Get<Label>();
    if (targetText && !normalMaterial) normalMaterial = targetText->material;
}

void RichTextMaterialSwap::OnStateChange(const Button& button) {
    Show(button.interactable, false);
}

void RichTextMaterialSwap::OnStateChange(const Toggle& toggle) {
    Show(toggle.interactable, toggle.IsOn());
}

void RichTextMaterialSwap::Show(bool isInteractable, bool isSelected) {
    // Covers a state change that comes before Start, since the label's own material must be kept
    // before a swap overwrites it. Repeating it does not replace what is already set.
    Start();
    // A selected toggle without a selectedMaterial falls back to normalMaterial.
    const auto& enabledMaterial = isSelected && selectedMaterial ? selectedMaterial : normalMaterial;
    const auto& material = isInteractable ? enabledMaterial : disabledMaterial;
    if (targetText && material) targetText->material = *material;
}

}  // namespace glintrove
