#pragma once

#include "engine/scene/node.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class Label;

/// A dialog that is answered with yes or no. The answer's callback runs while the dialog is still open, so whatever it
/// opens stacks above. The back key closes it without an answer.
class LayerPrompt : public UILayer {
public:
    Ref<Button> closeButton;

    void OnSpawned() override;
    void OnConfirmTap() { Answer(confirmCallback); }
    void OnCancelTap() { Answer(cancelCallback); }

protected:
    void SetCallbacks(Callback<> onConfirm, Callback<> onCancel);
    /// Runs the callback and closes; only the first answer of a showing counts.
    void Answer(const Callback<>& callback);

    Callback<> confirmCallback, cancelCallback;
};

}  // namespace glintrove
