#pragma once

#include "core/singleton.h"

namespace glintrove {

class UILayer;

/// The open screens in the order they opened, for the back key.
class LayerStackManager : public Singleton<LayerStackManager> {
public:
    /// Whether the application's present state takes the back key. Unset, it never does.
    std::function<bool()> acceptsBackButton;
    /// The back key was pressed with no screen open.
    Callback<> askToQuit;
    /// A removal has left the stack empty, while `shouldCheckPendingPopup` is set.
    Event<> onEmptied;
    bool shouldCheckPendingPopup = true;

    void Update() override;

    void RegisterLayerToStack(UILayer& layer);
    void RemoveLayerFromStack(UILayer& layer);
    /// Screens that were destroyed with their scene do not count.
    int GetStackCount() const;
    /// Closes nothing.
    void ClearStack() { layerStack.clear(); }
    /// Asks the top screen alone.
    void HandleBack();

private:
    void Forget(const UILayer* layer);

    std::vector<Ref<UILayer>> layerStack;
};

}  // namespace glintrove
