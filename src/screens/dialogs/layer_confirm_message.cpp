/*
 * Fills in a yes-or-no question and passes its callbacks to the base prompt. An empty title hides
 * the banner.
 */
#include "screens/dialogs/layer_confirm_message.h"

#include "engine/widgets/label.h"
#include "screens/dialogs/dialog_parts.h"

namespace glintrove {

void LayerConfirmMessage::Prompt(const std::string& title, const std::string& content, const std::string& button,
                                 Callback<> onConfirm, Callback<> onCancel) {
    ShowTitle(*titleText, title);
    contentText->text = content;
    buttonText->text = button;
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

}  // namespace glintrove
