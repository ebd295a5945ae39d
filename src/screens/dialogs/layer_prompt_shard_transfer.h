#pragma once

#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

/// Asks before surplus shards are sold.
class LayerPromptShardTransfer : public LayerPrompt {
public:
    Ref<Label> costText;

    static Node View(LayerPromptShardTransfer& layer);

    /// `coinCost` is what the sale brings.
    void Prompt(int32_t coinCost, Callback<> onConfirm = {}, Callback<> onCancel = {});
};

}  // namespace glintrove
