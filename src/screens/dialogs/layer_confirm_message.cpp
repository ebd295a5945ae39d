#include "screens/dialogs/layer_confirm_message.h"

#include "engine/widgets/label.h"

namespace glintrove {

void LayerConfirmMessage::Prompt(const std::string& title, const std::string& content, const std::string& button,
                                 Callback<> onConfirm, Callback<> onCancel) {
    titleText->text = title;
    // An untitled question shows no empty banner.
    titleText->GetObject().Parent()->SetActive(!title.empty());
    contentText->text = content;
    buttonText->text = button;
    SetCallbacks(std::move(onConfirm), std::move(onCancel));
}

}  // namespace glintrove
