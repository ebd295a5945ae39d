/*
 * Starts tweens on an object's placement, with the object passed as owner. Plain moves, sizes,
 * scales and turns go straight to a Placement field; local and canvas moves go through a getter
 * and setter, because those positions are computed rather than stored. Punches and shakes first
 * work out a set of offsets, then hand them to Tween::Wobble with the field.
 */
#include "engine/scene/object.h"

namespace glintrove {

Tween Object::MoveTo(Vec2 position, float seconds) {
    return Tween::Field(this, anchoredPosition, position, seconds);
}

Tween Object::MoveXTo(float x, float seconds) {
    // Names the x part alone, so that a MoveYTo can run beside it.
    return Tween::Field(this, anchoredPosition.x, x, seconds);
}

Tween Object::MoveYTo(float y, float seconds) {
    return Tween::Field(this, anchoredPosition.y, y, seconds);
}

Tween Object::LocalMoveTo(Vec2 position, float seconds) {
    // The setter writes anchoredPosition, the same field as MoveTo, so the two should not run on
    // one object together.
    return Tween::Property<Vec2>(
        this, [this] { return LocalPosition(); }, [this](Vec2 value) { SetLocalPosition(value); }, position, seconds);
}

Tween Object::CanvasMoveTo(Vec2 position, float seconds) {
    // Each value is converted through the parent's transform at that moment, so the target stays a
    // canvas point even if the parent moves meanwhile.
    return Tween::Property<Vec2>(
        this, [this] { return CanvasPosition(); }, [this](Vec2 value) { SetCanvasPosition(value); }, position, seconds);
}

Tween Object::ResizeTo(Vec2 size, float seconds) {
    return Tween::Field(this, sizeDelta, size, seconds);
}

Tween Object::ScaleTo(Vec3 scale, float seconds) {
    return Tween::Field(this, localScale, scale, seconds);
}

Tween Object::RotateTo(Vec3 eulerAngles, float seconds) {
    // The angles are plain numbers: from 350 to 10 it turns back through 340 degrees, not on
    // through 20.
    return Tween::Field(this, localEulerAngles, eulerAngles, seconds);
}

Tween Object::PunchPosition(Vec2 punch, float seconds, const Punch& how) {
    // Offsets takes three axes, so a flat punch gets a z of 0.
    return Tween::Wobble(this, anchoredPosition, how.Offsets(Vec3(punch, 0), seconds), seconds);
}

Tween Object::PunchRotation(Vec3 punch, float seconds, const Punch& how) {
    return Tween::Wobble(this, localEulerAngles, how.Offsets(punch, seconds), seconds);
}

Tween Object::PunchScale(Vec3 punch, float seconds, const Punch& how) {
    return Tween::Wobble(this, localScale, how.Offsets(punch, seconds), seconds);
}

Tween Object::ShakePosition(Vec2 strength, float seconds, const Shake& how) {
    return Tween::Wobble(this, anchoredPosition, how.Offsets(Vec3(strength, 0), seconds), seconds);
}

Tween Object::ShakeRotation(Vec3 strength, float seconds, const Shake& how) {
    return Tween::Wobble(this, localEulerAngles, how.Offsets(strength, seconds), seconds);
}

Tween Object::ShakeScale(Vec3 strength, float seconds, const Shake& how) {
    return Tween::Wobble(this, localScale, how.Offsets(strength, seconds), seconds);
}

}  // namespace glintrove
