#pragma once

#include <type_traits>

#include "engine/scene/component.h"

/// A field with its own name, for `Bind`: `Heading().Bind(FIELD(layer.titleText))` names the label "titleText".
#define FIELD(field) (field), #field

namespace glintrove {

template <class T>
class NodeOf;

/// A node whose components are of no further interest.
using Node = NodeOf<Object>;

Object& CreateDraftObject();
void NameAfterField(Object& object, std::string_view expression, int index = -1);

/// An object that a view is composing, seen through one of its components, a `T`. Every method changes the object
/// and returns the node, so that a view is one nested expression. Nothing wakes until the whole enters the scene.
///
/// C++ evaluates sibling arguments in any order: bind to a list from a loop or a braced list, not from siblings.
template <class T>
class NodeOf {
public:
    explicit NodeOf(T& target) : target(&target) {}
    template <class Other>
    requires std::is_same_v<T, Object> NodeOf(const NodeOf<Other>& other) : target(&other.GetObject()) {}

    T& operator*() const { return *target; }
    T* operator->() const { return target; }
    Object& GetObject() const {
        if constexpr (std::is_same_v<T, Object>) {
            return *target;
        } else {
            return target->GetObject();
        }
    }

    // Placement. A node starts in the middle of its parent.

    /// From the anchor to the pivot, y up.
    NodeOf At(float x, float y) const { return Put(&Placement::anchoredPosition, Vec2(x, y)); }
    NodeOf Size(float width, float height) const { return Put(&Placement::sizeDelta, Vec2(width, height)); }
    NodeOf Size(float side) const { return Size(side, side); }
    NodeOf Width(float width) const { return Size(width, GetObject().sizeDelta.y); }
    NodeOf Height(float height) const { return Size(GetObject().sizeDelta.x, height); }
    /// Pins this place of the node to the same place of its parent: `.Anchor(TOP_RIGHT).At(-20, -20)`.
    NodeOf Anchor(Vec2 place) const { return Anchors(place, place).Pivot(place); }
    NodeOf Anchors(Vec2 min, Vec2 max) const { return Put(&Placement::anchorMin, min).Put(&Placement::anchorMax, max); }
    NodeOf Pivot(Vec2 place) const { return Put(&Placement::pivot, place); }
    /// Stretches with the parent, less the margins.
    NodeOf Fill(const Insets& margin = {}) const {
        return Pivot(CENTRE).FillWidth(margin.left, margin.right).FillHeight(margin.bottom, margin.top);
    }
    /// Stretch along one axis; they come after `Anchor`, `At` and `Size`.
    NodeOf FillWidth(float left = 0, float right = 0) const { return Stretch(0, left, right); }
    NodeOf FillHeight(float bottom = 0, float top = 0) const { return Stretch(1, bottom, top); }
    NodeOf Scale(float x, float y) const { return Put(&Placement::localScale, Vec3(x, y, 1)); }
    NodeOf Scale(float factor) const { return Scale(factor, factor); }
    NodeOf Rotate(float degrees) const { return Put(&Placement::localEulerAngles, Vec3(0, 0, degrees)); }

    // The object

    NodeOf Named(std::string name) const { return Put(&Object::name, std::move(name)); }
    NodeOf Tagged(std::string tag) const { return Put(&Object::tag, std::move(tag)); }
    NodeOf SortingOrder(int order) const { return Put(&Object::sortingOrder, order); }
    NodeOf Hidden(bool isHidden = true) const {
        GetObject().SetActive(!isHidden);
        return *this;
    }

    /// Appends children: nodes, or vectors of them.
    template <class... Children>
    NodeOf Add(const Children&... children) const {
        (Adopt(children), ...);
        return *this;
    }

    /// Adds a component, and goes on with that one.
    template <class C, class... Args>
    NodeOf<C> With(Args&&... args) const {
        return NodeOf<C>(GetObject().template Add<C>(std::forward<Args>(args)...));
    }

    /// Goes on with a component that the object has already.
    template <class C>
    NodeOf<C> As() const {
        return NodeOf<C>(*Ref<C>(GetObject().template Get<C>()));
    }

    // The component

    /// Points a field at the component (a `Ref<Object>` at the object), or appends it to a list of them.
    /// With `FIELD`, an object that has no name yet takes the field's.
    template <class U>
    NodeOf Bind(Ref<U>& field, std::string_view name = {}) const {
        if constexpr (std::is_same_v<U, Object>) {
            field = &GetObject();
        } else {
            field = target;
        }
        NameAfterField(GetObject(), name);
        return *this;
    }
    template <class U>
    NodeOf Bind(std::vector<Ref<U>>& list, std::string_view name = {}) const {
        NameAfterField(GetObject(), name, static_cast<int>(list.size()));
        return Bind(list.emplace_back());
    }

    /// Authors a field: `.Set(&Label::wraps, true)`.
    template <class Value, class Class>
    NodeOf Set(Value Class::*field, std::type_identity_t<Value> value) const {
        target->*field = std::move(value);
        return *this;
    }

    /// Authors whatever `Set` cannot: `.Do([](Image& image) { ... })`.
    template <class Function>
    NodeOf Do(Function&& function) const {
        function(*target);
        return *this;
    }

    /// For graphics.
    NodeOf Tint(Color color) const { return Set(&T::color, color); }

    /// For buttons: a member function of `owner`, or a lambda that lapses with it.
    template <class Owner, class Action>
    NodeOf OnTap(Owner& owner, Action action) const {
        target->onClick.Add({&owner, std::move(action)});
        return *this;
    }

    /// For toggles, input fields and scroll views.
    template <class Owner, class Action>
    NodeOf OnChange(Owner& owner, Action action) const {
        target->onValueChanged.Add({&owner, std::move(action)});
        return *this;
    }

private:
    template <class Value, class Class>
    NodeOf Put(Value Class::*field, Value value) const {
        GetObject().*field = std::move(value);
        return *this;
    }

    NodeOf Stretch(int axis, float before, float after) const {
        Object& object = GetObject();
        object.anchorMin[axis] = 0;
        object.anchorMax[axis] = 1;
        object.sizeDelta[axis] = -(before + after);
        object.anchoredPosition[axis] = before - (before + after) * object.pivot[axis];
        return *this;
    }

    template <class C>
    void Adopt(const NodeOf<C>& child) const {
        child.GetObject().SetParent(&GetObject());
    }
    template <class C>
    void Adopt(const std::vector<NodeOf<C>>& children) const {
        for (const auto& child : children) Adopt(child);
    }

    T* target;
};

/// A bare object around some children. It has no size until it is given one.
template <class... Children>
Node Group(const Children&... children) {
    return Node(CreateDraftObject()).Add(children...);
}

/// A new object with one component.
template <class C, class... Args>
NodeOf<C> Make(Args&&... args) {
    return Group().With<C>(std::forward<Args>(args)...);
}

/// A new `C` on the object that `view` composes for it, which is named after the class.
/// Without `view`, the class's own `static Node View(C&)`.
template <class C, class View>
NodeOf<C> Compose(View&& view) {
    auto component = std::make_unique<C>();
    C& target = *component;
    const Node root = view(target);
    root.Named(TypeName(typeid(C))).GetObject().Attach(std::move(component));
    return NodeOf<C>(target);
}

template <class C>
NodeOf<C> Compose() {
    return Compose<C>(&C::View);
}

/// Brings a composed node into the scene, under `parent` or as a root. Its components wake before this returns.
template <class T>
T& Instantiate(const NodeOf<T>& node, Object* parent = nullptr) {
    node.GetObject().SetParent(parent);
    return *node;
}

}  // namespace glintrove
