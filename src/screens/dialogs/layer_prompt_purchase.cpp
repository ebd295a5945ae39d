/*
 * Copies the caller's five texts into the labels and stores the two answer callbacks for a later
 * tap.
 */
#include "screens/dialogs/layer_prompt_purchase.h"

#include "engine/widgets/label.h"

namespace glintrove {

void LayerPromptPurchase::Prompt(const std::string& title, const std::string& itemName, const std::string& content,
                                 const std::string& confirmText, const std::string& cancelText, Callback<> onConfirm,
                                 Callback<> onCancel) {
    // The strings are written as they come; no text key is looked up here.
    titleText->text = title;
    itemText->text = itemName;
    contentext->text = content;
    yesText->text = confirmText;
    noText->text = cancelText;
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

}  // namespace glintrove
