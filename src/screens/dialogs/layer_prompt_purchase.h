/*
 * Declares the purchase question, whose View binds the labels and whose Prompt then fills them and
 * sets the callbacks.
 */
#pragma once

#include "screens/dialogs/layer_animated_prompt.h"

namespace glintrove {

/// Asks before a named item is bought.
class LayerPromptPurchase : public LayerAnimatedPrompt {
public:
    Ref<Label> titleText, itemText, contentext, yesText, noText;

    static Node View(LayerPromptPurchase& layer);

    // Needs the labels that View binds. An answer left without a callback has nothing to run.
    void Prompt(const std::string& title, const std::string& itemName, const std::string& content,
                const std::string& confirmText, const std::string& cancelText, Callback<> onConfirm = {},
                Callback<> onCancel = {});
};

}  // namespace glintrove
