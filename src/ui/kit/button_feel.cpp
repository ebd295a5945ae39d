#include "ui/kit/button_feel.h"

#include "engine/widgets/selectable.h"

namespace glintrove {
namespace {

constexpr float PRESSED_SCALE = 0.93F;
constexpr float HOVER_FLASH = 0.12F;
/// The share of the way to its target scale that it covers in a frame.
constexpr float EAGERNESS = 0.45F;

}  // namespace

void ButtonFeel::Awake() {
    control = Get<Selectable>();
    face = Get<Image>();
}

void ButtonFeel::LateUpdate() {
    const float target = control->IsPressed() ? PRESSED_SCALE : 1;
    if (squeeze != target) Squeeze(std::abs(target - squeeze) < 0.002F ? target : Lerp(squeeze, target, EAGERNESS));
    if (!face) return;

    // Only on a change, so that a screen can give the face a material of its own.
    if (std::exchange(wasHovered, control->IsHovered()) != control->IsHovered()) {
        face->material.flash = wasHovered ? HOVER_FLASH : 0;
    }
    if (std::exchange(wasInteractable, control->interactable) != control->interactable) {
        face->material.filter = wasInteractable ? PictureFilter::None : PictureFilter::Grey;
    }
}

void ButtonFeel::Squeeze(float factor) {
    GetObject().localScale *= factor / squeeze;
    squeeze = factor;
}

}  // namespace glintrove
