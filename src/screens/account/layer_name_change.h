/*
 * Declares the dialog in which the player types and confirms a new name.
 */
#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class InputField;

class LayerNameChange final : public UILayer {
public:
    Ref<InputField> playerNameInputField;

    static Node View(LayerNameChange& layer);

    void OnSpawned() override;
    void OnOKTap();
};

}  // namespace glintrove
