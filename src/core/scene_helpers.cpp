/*
 * Helpers that place objects under parents and among siblings, and that test what is visible. The
 * conditional moves rely on `ArrangeToBefore` and `ArrangeToAfter`, which check for a common
 * parent and work out the index. The view tests bring their bounds into canvas coordinates and
 * leave the comparison to `MeetsCanvas`.
 */
#include "core/scene_helpers.h"

namespace glintrove {
namespace {

bool AreSiblings(const Object& a, const Object& b) {
    return &a != &b && a.Parent() == b.Parent();
}

bool IsBefore(const Object& a, const Object& b) {
    return a.SiblingIndex() < b.SiblingIndex();
}

bool MeetsCanvas(Vec2 min, Vec2 max) {
    // Rectangles meet unless one lies wholly beyond the other on some axis; a point passes with
    // `min` equal to `max`.
    return min.x <= CANVAS.Max().x && min.y <= CANVAS.Max().y && max.x >= CANVAS.x && max.y >= CANVAS.y;
}

}  // namespace

void AddChild(Object* parent, Object* instance) {
    if (!parent || !instance) return;
    instance->SetParent(parent);
    // Reset after the parent is set, because these values are relative to it.
    instance->SetLocalPosition({});
    instance->localEulerAngles = {};
    instance->localScale = Vec3(1);
    SetLayerRecursively(*instance, parent->layer);
}

void SetLayerRecursively(Object& root, int layer) {
    root.layer = layer;
    for (const Ref<Object>& child : root.Children()) SetLayerRecursively(*child, layer);
}

Object* GetLastChild(const Object& object) {
    return object.ChildCount() > 0 ? &object.Child(object.ChildCount() - 1) : nullptr;
}

void ArrangeToBefore(Object& object, const Object& target) {
    // Taking the object out moves later siblings down by one. In A B C D, moving A before D needs
    // index 3 - 1 = 2, while moving D before B needs 1.
    if (AreSiblings(object, target)) object.SetSiblingIndex(target.SiblingIndex() - (IsBefore(object, target) ? 1 : 0));
}

void ArrangeToAfter(Object& object, const Object& target) {
    // In A B C D, A goes after C at index 2, as C itself moves down; D goes after B at 1 + 1 = 2.
    if (AreSiblings(object, target)) object.SetSiblingIndex(target.SiblingIndex() + (IsBefore(object, target) ? 0 : 1));
}

void ArrangeToBeforeIfAfter(Object& object, const Object& target) {
    if (IsBefore(target, object)) ArrangeToBefore(object, target);
}

void ArrangeToAfterIfBefore(Object& object, const Object& target) {
    if (IsBefore(object, target)) ArrangeToAfter(object, target);
}

bool IsInView(Vec2 position) {
    return IsInView(Rect::Between(position, position));
}

bool IsInView(const Rect& bounds) {
    return MeetsCanvas(WorldToCanvas(bounds.Min()), WorldToCanvas(bounds.Max()));
}

bool IsInView(const Collider& collider) {
    const Rect bounds = collider.CanvasBounds();
    return MeetsCanvas(bounds.Min(), bounds.Max());
}

Rect GetScreenRect(const Object& object) {
    const Affine toCanvas = object.LocalToCanvas();
    const Rect rect = object.LocalRect();
    return Rect::Between(CanvasToScreen(toCanvas(rect.Min())), CanvasToScreen(toCanvas(rect.Max())));
}

}  // namespace glintrove
