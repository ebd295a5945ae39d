#pragma once

#include "engine/widgets/image.h"

namespace glintrove {

class Selectable;

/// Shows the state of the control on its object: it gives under the finger, lights up under the pointer, and its
/// face turns grey while it is switched off.
class ButtonFeel final : public Component {
public:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { Squeeze(1); }

private:
    void Squeeze(float factor);

    Ref<Selectable> control;
    Ref<Image> face;
    float squeeze = 1;
    bool wasHovered = false;
    bool wasInteractable = true;
};

}  // namespace glintrove
