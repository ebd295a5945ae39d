#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace glintrove {

/// Base of the controls that are pressed. It knows its state, and leaves showing it to other components.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// Also heeds the canvas groups above it.
    bool IsInteractable() const;
    bool IsHovered() const { return isHovered && IsInteractable(); }
    bool IsPressed() const { return isPressed && IsHovered(); }

    void OnDisable() override { isHovered = isPressed = false; }
    void OnPointerEnter(const PointerEvent&) override { isHovered = true; }
    void OnPointerExit(const PointerEvent&) override { isHovered = false; }
    void OnPointerDown(const PointerEvent&) override { isHovered = isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }

private:
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace glintrove
