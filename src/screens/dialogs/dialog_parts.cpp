/*
 * Assembles pieces shared by the dialog views and wires their buttons to the prompt's two answers.
 * The builders return nodes for a view to place; `ShowTitle` works later, on a label already in
 * its banner.
 */
#include "screens/dialogs/dialog_parts.h"

#include "app/ads/ad_button.h"
#include "engine/widgets/label.h"
#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

NodeOf<Label> DialogText(const Words& words) {
    return Paragraph(words, 820);
}

NodeOf<Button> DismissButton(LayerPrompt& layer) {
    return CloseButton().Bind(FIELD(layer.closeButton)).OnTap(layer, &LayerPrompt::OnCancelTap);
}

Node Answers(LayerPrompt& layer, NodeOf<Button> no, NodeOf<Button> yes) {
    return Row(Theme::GAP, no.Named("cancelButton").OnTap(layer, &LayerPrompt::OnCancelTap),
               yes.Named("confirmButton").OnTap(layer, &LayerPrompt::OnConfirmTap));
}

NodeOf<Button> AgreeButton(NodeOf<Label> label) {
    return TextButton(Tone::Green, Icon("kit/tick", 52), label);
}

NodeOf<Button> WatchAdButton(Ref<AdButton>& field) {
    const auto label = Outlined();
    const auto button = TextButton(Tone::Blue, Icon("icons/video", 72), label).Named("watchAdButton");
    // The `AdButton` component gets this button and label, so code can change the caption through
    // `field`. The tap is left for the caller to wire.
    button.With<AdButton>().Set(&AdButton::button, &*button).Set(&AdButton::label, &*label).Bind(field);
    return button;
}

Node PriceTag(const std::string& icon, NodeOf<Label> amount) {
    return Well().Size(340, 104).Add(Row(16, Icon(icon, 72), amount));
}

Node Emblem(const std::string& icon) {
    // The glow is wider than the 170 the group is sized to, so it spills over its neighbours.
    return Group(Glow(Theme::SUN, 300), Bobbing(Icon(icon, 150), {0, 6})).Size(170);
}

void ShowTitle(Label& title, const std::string& text) {
    title.text = text;
    // Switches the label's parent, which holds the banner, so the label must already sit inside
    // one. A later title brings it back.
    title.GetObject().Parent()->SetActive(!text.empty());
}

}  // namespace glintrove
