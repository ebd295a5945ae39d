/*
 * Keeps the open layers in order and hands the Escape key to the last one. Layers register when
 * they spawn and are removed when they despawn. An entry whose layer has been destroyed tests as
 * false, and stays until the next `Forget` sweeps it out.
 */
#include "ui/layers/layer_stack_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

void LayerStackManager::Update() {
    if (Shared<Input>().WasPressed(Key::Escape) && acceptsBackButton && acceptsBackButton()) HandleBack();
}

void LayerStackManager::RegisterLayerToStack(UILayer& layer) {
    // Keeps one entry per layer, and moves a layer that registers again to the top.
    Forget(&layer);
    layerStack.emplace_back(&layer);
}

void LayerStackManager::RemoveLayerFromStack(UILayer& layer) {
    Forget(&layer);
    // Looks only at what remains, not at whether `layer` was found. `HandleBack` may have
    // forgotten a layer without raising the event, and its later despawn then raises it here.
    if (layerStack.empty() && shouldCheckPendingPopup) onEmptied();
}

int LayerStackManager::GetStackCount() const {
    return static_cast<int>(std::ranges::count_if(layerStack, [](const Ref<UILayer>& layer) { return layer.Get(); }));
}

void LayerStackManager::HandleBack() {
    // A null argument sweeps out dead entries alone, so that `back()` below is a living layer.
    Forget(nullptr);
    if (layerStack.empty()) return askToQuit();

    const Ref<UILayer> top = layerStack.back();
    // Noted before the tap: a layer in showing 3 that closes and is spawned again at once is in
    // showing 4 afterwards, and keeps its new entry.
    const int showing = top->Showing();
    // Closing may open the next pop-up in the very same pooled screen, which must then stay on the stack.
    if (top->OnCloseTap() && top && top->Showing() == showing) Forget(top);
}

void LayerStackManager::Forget(const UILayer* layer) {
    std::erase_if(layerStack, [layer](const Ref<UILayer>& entry) { return !entry || entry.Get() == layer; });
}

}  // namespace glintrove
