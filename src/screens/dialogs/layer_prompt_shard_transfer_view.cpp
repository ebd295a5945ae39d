/*
 * Lays out a fixed question above a coin price tag, whose number is left empty for Prompt to
 * write.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_prompt_shard_transfer.h"

namespace glintrove {

Node LayerPromptShardTransfer::View(LayerPromptShardTransfer& layer) {
    return Dialog(
        Title("shard_sale_title"),
        Column(36, DialogText("shard_sale_question"), PriceTag("icons/coin", Heading().Bind(FIELD(layer.costText))),
               Answers(layer, CancelButton("cancel"), PrimaryButton("shard_sale_agree"))),
        {DismissButton(layer)});
}

}  // namespace glintrove
