/*
 * Passes a click on as an event while the control is interactable, and otherwise drops it.
 */
#pragma once

#include "engine/widgets/selectable.h"

namespace glintrove {

class Button final : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace glintrove
