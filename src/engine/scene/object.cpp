/*
 * Keeps the tree of objects and tells components when their standing in it changes. Parents own
 * children through unique_ptr, so a move detaches the pointer from one list and appends it to
 * another. SetParent, SetActive and DestroyNow change the tree or a flag, then call Refresh, which
 * recomputes the cached flags downwards before any hook runs. Root objects hang under a container
 * of the world, so parent is set even where Parent() is null.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace glintrove {

Object& Object::Create(std::string name, Object* parent) {
    Object& object = Shared<World>().CreateDraft();
    object.name = std::move(name);
    // A null parent means the scene's container here, so the draft enters the scene either way
    // unless its parent is itself a draft.
    object.SetParent(parent);
    return object;
}

Object::Object() = default;
Object::~Object() = default;

void Object::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) Refresh();
}

void Object::Destroy() {
    Shared<World>().doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    if (!IsAlive() || std::exchange(isBeingDestroyed, true)) return;
    // isBeingDestroyed makes the whole subtree inactive, so every running component below gets
    // OnDisable before the first OnDestroy. Expiry waits until those hooks are through.
    Refresh();
    for (Component* component : ComponentsBelow()) component->Retire();
    ExpireAll();
    // Its memory lasts to the end of the frame, as one of its own methods may be running.
    MoveUnder(*Shared<World>().outside);
}

void Object::ExpireAll() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireAll();
}

void Object::SetParent(Object* newParent) {
    if (newParent && newParent->IsBelow(*this)) throw std::logic_error(Path() + " cannot be its own descendant");
    // An object that is already destroyed stays where it is, without an error.
    if (!IsAlive()) return;
    MoveUnder(newParent ? *newParent : *Shared<World>().scene);
    Refresh();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::MoveUnder(Object& newParent) {
    // Detach runs before the append, so moving to the present parent simply makes it the last
    // child.
    newParent.children.push_back(Detach());
    parent = &newParent;
}

void Object::Refresh() {
    // All flags first, so that a hook sees the whole change, also in objects whose hooks are still to come.
    std::vector<Ref<Component>> affected;
    RefreshFlags(affected);
    for (const Ref<Component>& component : affected) {
        // An earlier hook may have destroyed a component further down the list, hence the Refs and
        // this check.
        if (component) component->Refresh();
    }
}

void Object::RefreshFlags(std::vector<Ref<Component>>& affected) {
    const bool wasActive = isActive, wasInScene = isInScene;
    isInScene = parent->isInScene;
    isActive = parent->isActive && isActiveSelf && !isBeingDestroyed;
    // The flags of children derive from these two, so when neither changed, nothing below can have
    // changed and the walk stops.
    if (isActive == wasActive && isInScene == wasInScene) return;

    for (const auto& component : components) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->RefreshFlags(affected);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

Object* Object::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsBelow(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

int Object::SiblingIndex() const {
    // From the back, where new objects are.
    int index = parent->ChildCount() - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // The count no longer includes this object: of four siblings three remain, so index 9 is
    // clamped to 3, the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

std::string Object::Path() const {
    // A nameless object shows its place among its siblings, such as "Menu/2".
    const std::string shownName = name.empty() ? std::to_string(SiblingIndex()) : name;
    return Parent() ? parent->Path() + "/" + shownName : shownName;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    // On a draft this calls no hook; the component wakes when its object enters the scene.
    added.Refresh();
    return added;
}

std::vector<Component*> Object::ComponentsBelow() const {
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void Object::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components) all.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(all);
}

}  // namespace glintrove
