/*
 * Fills in the texts, the gem price and the confirm button's label, then stores the callbacks.
 */
#include "screens/dialogs/layer_prompt_spend_gem.h"

#include "engine/widgets/label.h"

namespace glintrove {

void LayerPromptSpendGem::Prompt(const std::string& title, const std::string& content, int32_t gemCost,
                                 const std::string& button, Callback<> onConfirm, Callback<> onCancel) {
    titleText->text = title;
    contentText->text = content;
    // For display: no balance is checked and no gems are taken here.
    costText->text = std::to_string(gemCost);
    buttonText->text = button;
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

}  // namespace glintrove
