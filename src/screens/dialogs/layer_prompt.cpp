#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

void LayerPrompt::OnSpawned() {
    UILayer::OnSpawned();
    SetCallbacks({}, {});
}

void LayerPrompt::SetCallbacks(Callback<> onConfirm, Callback<> onCancel) {
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
}

void LayerPrompt::Answer(const Callback<>& callback) {
    if (IsClosing()) return;
    const int answered = Showing();
    callback();
    // The callback may have closed this dialog and opened the next one in its object.
    if (Showing() == answered) Close();
}

}  // namespace glintrove
