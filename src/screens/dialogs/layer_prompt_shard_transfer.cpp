/*
 * Writes the coin amount as plain digits and stores both callbacks for the answer.
 */
#include "screens/dialogs/layer_prompt_shard_transfer.h"

#include "engine/widgets/label.h"

namespace glintrove {

void LayerPromptShardTransfer::Prompt(int32_t coinCost, Callback<> onConfirm, Callback<> onCancel) {
    costText->text = std::to_string(coinCost);
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

}  // namespace glintrove
