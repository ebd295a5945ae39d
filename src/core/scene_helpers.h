#pragma once

#include "engine/physics/collider.h"

namespace glintrove {

/// Puts `instance` at the origin of `parent`, unturned, unscaled and on its layer. Does nothing when either is null.
void AddChild(Object* parent, Object* instance);
void SetLayerRecursively(Object& root, int layer);
/// Null when it has no children.
Object* GetLastChild(const Object& object);

/// Move `object` directly before or after `target` in the drawing order, when the two are siblings.
void ArrangeToBefore(Object& object, const Object& target);
void ArrangeToAfter(Object& object, const Object& target);
void ArrangeToBeforeIfAfter(Object& object, const Object& target);
void ArrangeToAfterIfBefore(Object& object, const Object& target);

/// Whether a world point, or any of a world rectangle, lies on the canvas or on its edge.
bool IsInView(Vec2 position);
bool IsInView(const Rect& bounds);
bool IsInView(const Collider& collider);

/// The object's rectangle on the screen, from its bottom left corner to its top right.
Rect GetScreenRect(const Object& object);

template <class T>
T& GetOrAddComponent(Object& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}

/// At the end of the frame.
template <class T>
void RemoveComponents(Object& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<T*>(component.get())) component->Remove();
    }
}

template <class T>
void RemoveComponentsImmediate(Object& object) {
    while (T* component = object.Get<T>()) component->RemoveNow();
}

/// The `T` of each object whose collider overlaps this one and, unless `tag` is empty, that carries the tag.
template <class T = Collider>
std::vector<T*> GetOverlapColliders(const Collider& collider, std::string_view tag = {}) {
    std::vector<T*> found;
    for (Collider* other : Physics::Overlapping(collider)) {
        T* component = nullptr;
        if constexpr (std::is_base_of_v<T, Collider>) {
            component = other;
        } else {
            component = dynamic_cast<T*>(other);
            if (!component) component = other->Get<T>();
        }
        if (component && (tag.empty() || other->GetObject().tag == tag)) found.push_back(component);
    }
    return found;
}

}  // namespace glintrove
