#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class InputField;
class Label;
struct RPCResponse;

/// Signs this device in to the account of a transfer code, and restarts into it.
class LayerInsertTransferCode final : public UILayer {
public:
    Ref<InputField> transferCodeInput;
    Ref<Label> warningText;

    static Node View(LayerInsertTransferCode& layer);

    void OnSpawned() override;
    void OnOKTap();

private:
    void OnReply(const RPCResponse& response);
};

}  // namespace glintrove
