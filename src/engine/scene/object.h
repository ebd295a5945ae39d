#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/ref.h"
#include "engine/scene/space.h"

namespace glintrove {

class Component;

/// Where an object's rectangle lies in its parent's (a root's lies in the canvas).
struct Placement {
    /// Fractions of the parent's rectangle. Where they differ, the object stretches with its parent.
    Vec2 anchorMin = CENTRE, anchorMax = CENTRE;
    /// The fraction of its own rectangle that it is placed by, and scales and turns about.
    Vec2 pivot = CENTRE;
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// Its size beyond the span of the anchors.
    Vec2 sizeDelta;
    Vec3 localScale{1};
    /// Degrees; z turns anticlockwise on the canvas, x and y turn it over.
    Vec3 localEulerAngles;
};

/// A node of the scene: a rectangle with children and components. Later siblings are drawn over earlier ones.
/// Its parent owns it; everybody else holds a `Ref`.
class Object final : public Tracked, public Placement {
public:
    /// A new, active, empty object under `parent`, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;
    /// Among root objects, the higher is drawn later whatever their sibling order.
    int sortingOrder = 0;

    // Life

    /// Whether it is in the scene and switched on, as are all its ancestors.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Switching it off ends the routines of all components below it.
    void SetActive(bool active);

    /// False while a view is still composing it.
    bool IsInScene() const { return isInScene; }

    /// At the end of the frame, with all below it.
    void Destroy();
    void DestroyNow();

    /// Lets it outlive scene loads, for as long as it is a root object.
    void KeepAcrossScenes() { isKeptAcrossScenes = true; }

    // Hierarchy

    /// Null for a root object.
    Object* Parent() const { return parent && !parent->isContainer ? parent : nullptr; }
    /// Makes it the last child. It keeps its `Placement`, and so moves with its new parent.
    void SetParent(Object* newParent);
    /// The same, but it stays where it is on the canvas.
    void SetParentInPlace(Object* newParent);

    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A copy of the list, safe to walk while the children change.
    std::vector<Ref<Object>> Children() const;
    /// The first descendant of that name, depth first.
    Object* Find(std::string_view descendantName) const;
    /// Also true for the object itself.
    bool IsBelow(const Object& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    // Geometry

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Its rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const { return RectIn(ParentRect()); }

    /// The pivot in the parent's own space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position);

    /// The pivot on the canvas.
    Vec2 CanvasPosition() const { return LocalToCanvas().origin; }
    void SetCanvasPosition(Vec2 position);
    Vec2 WorldPosition() const { return CanvasToWorld(CanvasPosition()); }
    void SetWorldPosition(Vec2 position) { SetCanvasPosition(WorldToCanvas(position)); }

    Affine LocalToCanvas() const;
    Vec2 CanvasToLocal(Vec2 point) const { return LocalToCanvas().Inverse()(point); }
    /// The upright rectangle around it on the canvas.
    Rect CanvasBounds() const { return LocalToCanvas().Bounds(LocalRect()); }
    bool ContainsCanvasPoint(Vec2 point) const;

    /// For walks from the top down, which know the parent's rectangle already.
    Rect RectIn(const Rect& parentRect) const;
    Vec2 PositionIn(const Rect& parentRect) const;
    Affine TransformIn(const Rect& parentRect) const;

    // Tweens, owned by this object

    /// Tweens `anchoredPosition`.
    Tween MoveTo(Vec2 position, float seconds);
    Tween MoveXTo(float x, float seconds);
    Tween MoveYTo(float y, float seconds);
    Tween LocalMoveTo(Vec2 position, float seconds);
    Tween CanvasMoveTo(Vec2 position, float seconds);
    /// Tweens `sizeDelta`.
    Tween ResizeTo(Vec2 size, float seconds);
    Tween ScaleTo(Vec3 scale, float seconds);
    Tween ScaleTo(float scale, float seconds) { return ScaleTo(Vec3(scale), seconds); }
    /// Turns through every degree between the two sets of angles, not by the shortest way.
    Tween RotateTo(Vec3 eulerAngles, float seconds);
    Tween PunchPosition(Vec2 punch, float seconds, const Punch& how = {});
    Tween PunchRotation(Vec3 punch, float seconds, const Punch& how = {});
    Tween PunchScale(Vec3 punch, float seconds, const Punch& how = {});
    Tween ShakePosition(Vec2 strength, float seconds, const Shake& how = {});
    Tween ShakeRotation(Vec3 strength, float seconds, const Shake& how = {});
    Tween ShakeScale(Vec3 strength, float seconds, const Shake& how = {});

    // Components

    /// In the scene the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, which may also be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// These three look at this object too, and at inactive ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    /// Of this object and all its descendants, parents before children.
    std::vector<Component*> ComponentsBelow() const;

private:
    friend class Component;
    friend class World;

    Object();

    Rect ParentRect() const { return Parent() ? parent->LocalRect() : CANVAS; }
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& newParent);
    void Refresh();
    void RefreshFlags(std::vector<Ref<Component>>& affected);
    void CollectComponents(std::vector<Component*>& all) const;
    void ExpireAll();

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isInScene = false;
    bool isKeptAcrossScenes = false;
    bool isBeingDestroyed = false;
    /// One of the world's own, unseen parents of root objects.
    bool isContainer = false;
};

}  // namespace glintrove
