/*
 * Declares the gem spending question; View binds the labels that Prompt then fills.
 */
#pragma once

#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

/// Asks before gems are spent.
class LayerPromptSpendGem : public LayerPrompt {
public:
    Ref<Label> titleText, contentText, costText, buttonText;

    static Node View(LayerPromptSpendGem& layer);

    // `gemCost` is shown, not charged. A callback left out gives its answer nothing to run.
    void Prompt(const std::string& title, const std::string& content, int32_t gemCost, const std::string& button,
                Callback<> onConfirm = {}, Callback<> onCancel = {});
};

}  // namespace glintrove
