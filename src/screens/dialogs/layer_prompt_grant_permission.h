#pragma once

#include "engine/scene/node.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

/// Asks for the storage permission at the first start. However it closes, the start-up goes on.
class LayerPromptGrantPermission : public UILayer {
public:
    /// The request, and what is shown after a refusal.
    Ref<Object> firstPrompt, secondPrompt;

    static Node View(LayerPromptGrantPermission& layer);

    void OnSpawned() override;
    void PromptWithCallback(Callback<> onClosed) { callback = std::move(onClosed); }
    void OnConfirmTap();
    void OnTryAgainTap() { RequestPermission(); }

protected:
    void OnClose() override;

private:
    void RequestPermission();
    void ShowRefusal(bool isRefused);

    Callback<> callback;
};

}  // namespace glintrove
