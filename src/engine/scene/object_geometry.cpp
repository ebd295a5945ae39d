/*
 * Turns the anchors, pivot and offsets of a Placement into rectangles, positions and transforms,
 * and back. The functions ending in In work from a given parent rectangle; the others find it by
 * climbing to the canvas on each call, as nothing is cached.
 */
#include "engine/scene/object.h"

namespace glintrove {

Vec2 Object::Size() const {
    return anchorMin == anchorMax ? sizeDelta : LocalRect().Size();
}

void Object::SetSize(Vec2 size) {
    // Undoes RectIn: in a parent 200 wide with anchors 0 and 1, a width of 180 is stored as -20.
    sizeDelta = anchorMin == anchorMax ? size : size - ParentRect().Size() * (anchorMax - anchorMin);
}

Rect Object::RectIn(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vec2 Object::PositionIn(const Rect& parentRect) const {
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Affine Object::TransformIn(const Rect& parentRect) const {
    return Affine::From(PositionIn(parentRect), localEulerAngles, localScale);
}

Affine Object::LocalToCanvas() const {
    const Affine local = TransformIn(ParentRect());
    return Parent() ? parent->LocalToCanvas() * local : local;
}

void Object::SetLocalPosition(Vec2 position) {
    // With the offset at zero, LocalPosition gives the bare anchor point, and the difference from
    // it is the new offset.
    anchoredPosition = Vec2(0);
    anchoredPosition = position - LocalPosition();
}

void Object::SetCanvasPosition(Vec2 position) {
    SetLocalPosition(Parent() ? parent->CanvasToLocal(position) : position);
}

bool Object::ContainsCanvasPoint(Vec2 point) const {
    const Affine toCanvas = LocalToCanvas();
    // An object scaled to nothing has no inverse and contains no point.
    return toCanvas.IsInvertible() && LocalRect().Contains(toCanvas.Inverse()(point));
}

void Object::SetParentInPlace(Object* newParent) {
    const Affine parentToCanvas = Parent() ? parent->LocalToCanvas() : Affine{};
    const Affine newParentToCanvas = newParent ? newParent->LocalToCanvas() : Affine{};
    // Measured before the move, since both depend on the parent.
    const Vec2 position = CanvasPosition(), size = Size();
    SetParent(newParent);

    SetSize(size);
    SetCanvasPosition(position);
    if (newParentToCanvas.IsInvertible()) {
        // From a parent drawn at scale 2 to one at 4, the object's own scale halves and its drawn
        // size stays.
        localScale.x *= glm::length(parentToCanvas.xAxis) / glm::length(newParentToCanvas.xAxis);
        localScale.y *= glm::length(parentToCanvas.yAxis) / glm::length(newParentToCanvas.yAxis);
    }
}

}  // namespace glintrove
