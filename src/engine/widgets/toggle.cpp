/*
 * Changes the state and its graphics, turns off the group's other toggles, and then raises the
 * event, so theirs come first.
 */
#include "engine/widgets/toggle.h"

namespace glintrove {

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    SetOnWithoutNotify(on);
    if (const ToggleGroup* group = on ? GetObject().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->GetObject().GetAllInChildren<Toggle>()) {
            if (other != this) other->SetOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (onGraphic) onGraphic->SetActive(on);
    if (offGraphic) offGraphic->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a tap always asks for on, which `SetOn` ignores when it already is.
    if (IsInteractable()) SetOn(!isOn || GetObject().GetInParents<ToggleGroup>());
}

}  // namespace glintrove
