/*
 * Lays out the purchase question with empty labels that Prompt fills, including those on both
 * answer buttons.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_prompt_purchase.h"

namespace glintrove {

Node LayerPromptPurchase::View(LayerPromptPurchase& layer) {
    // Gets a tag but no tap handler here; it is handed to Answers together with the layer.
    const auto no =
        TextButton(Tone::Rose, Icon("kit/cross", 52), Outlined().Bind(FIELD(layer.noText))).Tagged(CANCEL_TAG);
    return layer.AnimatedDialog(
        Title().Bind(FIELD(layer.titleText)),
        Column(32, Well().Size(820, 110).Add(Heading().Fill({24, 10}).Bind(FIELD(layer.itemText))),
               DialogText().Bind(FIELD(layer.contentext)),
               Answers(layer, no, AgreeButton(Outlined().Bind(FIELD(layer.yesText))))));
}

}  // namespace glintrove
