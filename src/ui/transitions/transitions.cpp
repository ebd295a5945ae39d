/*
 * Sets up the tween of each node kind when it presents. Kinds with a start value write it first if
 * asked, then build a tween to the end value and hand it to Run. That order matters, as the tween
 * is given no start and departs from the current state. Graphic kinds share one OnPresent and
 * supply their tween through Animate.
 */
#include "ui/transitions/transitions.h"

#include <cmath>

#include "engine/widgets/image.h"

namespace glintrove {
namespace {

// Adds up the local angles of all ancestors, axis by axis: a parent at 30 under a grandparent at
// 10 gives 40.
Vec3 InheritedAngles(const Object& object) {
    Vec3 angles;
    for (const Object* above = object.Parent(); above; above = above->Parent()) angles += above->localEulerAngles;
    return angles;
}

}  // namespace

void GraphicsTransition::OnPresent() {
    for (const Ref<Object>& object : targetList) {
        // Objects that are gone or carry no Graphic are passed over.
        if (auto* graphic = object ? object->Get<Graphic>() : nullptr) Run(Animate(*graphic));
    }
}

Tween AlphaTransition::Animate(Graphic& graphic) const {
    if (isSetStartValue) graphic.color.a = startAlpha;
    return graphic.FadeTo(endAlpha, duration);
}

Tween ColorTransition::Animate(Graphic& graphic) const {
    if (isSetStartValue) graphic.color = startColor;
    return graphic.ColorTo(endColor, duration);
}

void MoveTransition::OnPresent() {
    Object* object = &*target;
    if (isSetStartValue) object->SetWorldPosition(startPosition);
    const Tween move = Tween::Property<Vec2>(
        object, [object] { return object->WorldPosition(); },
        [object](Vec2 position) { object->SetWorldPosition(position); }, endPosition, duration);
    Run(move).Snapping(snapping).Relative(isRelative).AutoKill(true);
}

void LocalMoveTransition::OnPresent() {
    // The same flag picks the property here and the tween below, so start and end are measured in
    // one space.
    if (isSetStartValue && hasRectLayout) target->anchoredPosition = startPosition;
    if (isSetStartValue && !hasRectLayout) target->SetLocalPosition(startPosition);
    const Tween move =
        hasRectLayout ? target->MoveTo(endPosition, duration) : target->LocalMoveTo(endPosition, duration);
    Run(move).Snapping(snapping).Relative(isRelative);
}

void RotateTransition::OnPresent() {
    const Vec3 inherited = InheritedAngles(*target);
    if (isSetStartValue) target->localEulerAngles = startRotate - inherited;
    Vec3 turn = endRotate - inherited - target->localEulerAngles;
    // Brings the turn within half a circle either way. From 10 to 350 the raw 340 becomes -20, so
    // the target ends at -10 instead of going the long way round.
    for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.0F);
    Run(target->RotateTo(target->localEulerAngles + turn, duration));
}

void ScaleTransition::OnPresent() {
    if (isSetStartValue) target->localScale = startScale;
    Run(target->ScaleTo(endScale, duration));
}

void PunchPositionTransition::OnPresent() {
    Run(target->PunchPosition(punch, duration, {vibrato, elasticity})).Snapping(snapping);
}

void PunchRotationTransition::OnPresent() {
    Run(target->PunchRotation(punch, duration, {vibrato, elasticity}));
}

void PunchScaleTransition::OnPresent() {
    Run(target->PunchScale(punch, duration, {vibrato, elasticity}));
}

void ShakePositionTransition::OnPresent() {
    Run(target->ShakePosition(strength, duration, {vibrato, randomness, fadeOut})).Snapping(snapping);
}

void ShakeRotationTransition::OnPresent() {
    Run(target->ShakeRotation(strength, duration, {vibrato, randomness, fadeOut})).Loops(1);
}

void ShakeScaleTransition::OnPresent() {
    Run(target->ShakeScale(strength, duration, {vibrato, randomness, fadeOut}));
}

void MaterialFloatValueTransition::OnPresent() {
    auto* image = target->Get<Image>();
    float* value = image ? image->material.FindFloat(materialParameter) : nullptr;
    // Without the image or the parameter no tween could report the end, so the node finishes here
    // and its children still start.
    if (!value) return OnFinished();
    if (isSetStartValue) *value = startValue;
    Run(Tween::Field(image, *value, endValue, duration)).AutoKill(true);
}

}  // namespace glintrove
