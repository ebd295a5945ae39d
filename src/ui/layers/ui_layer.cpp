#include "ui/layers/ui_layer.h"

#include "core/pool_helper.h"
#include "ui/layers/layer_stack_manager.h"

namespace glintrove {

void UILayer::OnSpawned() {
    UINode::OnSpawned();
    onClosing.Clear();
    onDespawn.Clear();
    isClosing = false;
    if (!ignoreBackButton) LayerStackManager::GetInstance()->RegisterLayerToStack(*this);
}

void UILayer::OnDespawned() {
    isClosing = true;
    dataListenerOwner.reset();
    onDespawn();
    if (!ignoreBackButton) DisableBackButtonSupport();
}

void UILayer::Close() {
    if (isClosing) return;
    isClosing = true;
    dataListenerOwner.reset();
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
    layer.GetObject().SetSiblingIndex(GetObject().SiblingIndex() + 1);
    return layer;
}

std::shared_ptr<GeneralStorage> UILayer::GetDataWithNotificationHandler(const std::string& key, DataActuality actuality,
                                                                        const DataListener& listener) {
    if (!listener) return StorageManager::GetInstance()->GetData(key, actuality);
    if (!dataListenerOwner) dataListenerOwner = std::make_unique<Tracked>();
    return StorageManager::GetInstance()->GetData(key, actuality, {dataListenerOwner.get(), listener});
}

void UILayer::ListenToDataUpdate(const std::string& key, const DataListener& listener) {
    GetDataWithNotificationHandler(key, DataActuality::LocalOnly, listener);
}

}  // namespace glintrove
