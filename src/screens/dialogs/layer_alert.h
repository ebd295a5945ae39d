#pragma once

#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

/// A message with one button.
class LayerAlert : public LayerPrompt {
public:
    Ref<Label> titleText, contentText, buttonText;

    static Node View(LayerAlert& layer);

    /// An empty title gets a neutral one, so that the banner is never bare.
    void Alert(const std::string& title, const std::string& content, const std::string& button,
               Callback<> onConfirm = {}, Callback<> onCancel = {});
};

}  // namespace glintrove
