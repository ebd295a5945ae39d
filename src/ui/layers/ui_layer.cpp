/*
 * Carries a layer through one showing. A spawn clears what the last showing left, creates the
 * owner that `WhileShown` callbacks depend on, and registers the layer for the back key. `Close`
 * ends the showing by raising `onClosing` and then calling `OnClose`, whose base despawns the
 * layer; `onDespawn` follows from the pool hook. A layer despawned directly skips `onClosing`.
 */
#include "ui/layers/ui_layer.h"

#include "core/pool_helper.h"
#include "ui/layers/layer_stack_manager.h"

namespace glintrove {

void UILayer::OnSpawned() {
    UINode::OnSpawned();
    // The same object serves many showings, so listeners left from the last one would otherwise
    // hear of this one.
    onClosing.Clear();
    onDespawn.Clear();
    isClosing = false;
    showingOwner = std::make_unique<Tracked>();
    if (!ignoreBackButton) LayerStackManager::GetInstance()->RegisterLayerToStack(*this);
}

void UILayer::OnDespawned() {
    // Ends the showing for a layer that was despawned without `Close`; after `Close`, this and the
    // reset change nothing.
    isClosing = true;
    showingOwner.reset();
    onDespawn();
    if (!ignoreBackButton) DisableBackButtonSupport();
}

void UILayer::Close() {
    if (isClosing) return;
    // Set before the event is raised, so that a listener which calls `Close` again returns at the
    // check above.
    isClosing = true;
    showingOwner.reset();
    onClosing();
    OnClose();
}

bool UILayer::OnCloseTap() {
    Close();
    return true;
}

void UILayer::DisableBackButtonSupport() {
    LayerStackManager::GetInstance()->RemoveLayerFromStack(*this);
}

UILayer& UILayer::OpenAbove(const Template<UILayer>& source) const {
    UILayer& layer = *PoolHelper::QuickSpawn(PoolType::UI, source, GetObject().Parent());
    // A layer at index 2 puts the new one at 3, directly after itself and before any siblings that
    // followed.
    layer.GetObject().SetSiblingIndex(GetObject().SiblingIndex() + 1);
    return layer;
}

std::shared_ptr<GeneralStorage> UILayer::GetDataWithNotificationHandler(const std::string& key, DataActuality actuality,
                                                                        const DataListener& listener) {
    return StorageManager::GetInstance()->GetData(key, actuality, listener ? WhileShown(listener) : DataListener());
}

void UILayer::ListenToDataUpdate(const std::string& key, const DataListener& listener) {
    GetDataWithNotificationHandler(key, DataActuality::LocalOnly, listener);
}

}  // namespace glintrove
