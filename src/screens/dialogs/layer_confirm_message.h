#pragma once

#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

/// A question with a button to agree and one to cancel.
class LayerConfirmMessage : public LayerPrompt {
public:
    Ref<Label> titleText, contentText, buttonText;

    static Node View(LayerConfirmMessage& layer);

    void Prompt(const std::string& title, const std::string& content, const std::string& button,
                Callback<> onConfirm = {}, Callback<> onCancel = {});
};

}  // namespace glintrove
