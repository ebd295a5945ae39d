/*
 * Puts the caller's strings into the labels as they are and hands the callbacks for both answers
 * to the base prompt.
 */
#include "screens/dialogs/layer_alert.h"

#include "engine/widgets/label.h"
#include "screens/dialogs/dialog_parts.h"

namespace glintrove {

void LayerAlert::Alert(const std::string& title, const std::string& content, const std::string& button,
                       Callback<> onConfirm, Callback<> onCancel) {
    ShowTitle(*titleText, title);
    contentText->text = content;
    buttonText->text = button;
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

}  // namespace glintrove
