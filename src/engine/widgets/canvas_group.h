#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// Fades or switches off its object and all below it as one.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When false, its controls still catch the pointer but do not answer.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksRaycasts = true;

    /// Opaque and taking taps, or neither.
    void SetShown(bool isShown) { alpha = (interactable = blocksRaycasts = isShown) ? 1 : 0; }
    Tween FadeTo(float target, float seconds) { return Tween::Field(this, alpha, target, seconds); }

    /// Whether every group on and above `object` is interactable.
    static bool AllowsInteraction(const Object& object);

    void PrepareDraw(Painter& painter) override;
};

}  // namespace glintrove
