#pragma once

#include "engine/widgets/selectable.h"

namespace glintrove {

/// Keeps at most one of the toggles below it on; a tap on that one leaves it on.
class ToggleGroup final : public Component {};

/// A control that is on or off.
class Toggle final : public Selectable {
public:
    /// Raised whenever the state changes, by a tap or from code.
    Event<bool> onValueChanged;
    /// Active while it is on, and while it is off. Either may be empty.
    Ref<Object> onGraphic, offGraphic;

    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void Awake() override { SetOnWithoutNotify(isOn); }
    void OnPointerClick(const PointerEvent&) override;

private:
    bool isOn;
};

}  // namespace glintrove
