#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Label;
class UISpawner;
struct RPCResponse;

/// Moves an account between devices: shows a code for this one's, or leads to typing in another's.
class LayerLinkDevice final : public UILayer {
public:
    Ref<UISpawner> spawnerLayerInsertTransferCode;
    Ref<Label> transferCodeText;

    static Node View(LayerLinkDevice& layer);

    void OnSpawned() override;
    void OnGenerateTransferCodeTap();
    void OnInsertTransferCodeTap();

private:
    void ShowCode(const RPCResponse& response) const;
};

}  // namespace glintrove
