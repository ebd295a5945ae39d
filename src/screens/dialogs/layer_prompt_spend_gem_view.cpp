/*
 * Lays out the question, a gem price tag and two answers; the cancel text is fixed, while the
 * agree text comes from Prompt.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_prompt_spend_gem.h"

namespace glintrove {

Node LayerPromptSpendGem::View(LayerPromptSpendGem& layer) {
    return Dialog(Title().Bind(FIELD(layer.titleText)),
                  Column(36, DialogText().Bind(FIELD(layer.contentText)),
                         PriceTag("icons/gem", Heading().Bind(FIELD(layer.costText))),
                         Answers(layer, CancelButton("cancel"), AgreeButton(Outlined().Bind(FIELD(layer.buttonText))))),
                  {DismissButton(layer)});
}

}  // namespace glintrove
