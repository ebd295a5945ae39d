/*
 * Holds the object tree of the running scene and carries out what was asked of it earlier. Loads
 * and destruction are queued and done at fixed points, so hooks do not lose objects under their
 * feet. New components are sorted into `updateList`, started once they run, and only then reached
 * by `CallOnRunning`. Objects that are not in the scene hang under `outside`, which
 * `CarryOutDestruction` empties.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/scene/scheduler.h"
#include "platform/memory.h"

namespace glintrove {
namespace {

/// The first active object, depth first, that `matches`.
template <class Predicate>
Object* FindActive(const Object& parent, const Predicate& matches) {
    // An inactive child hides its whole subtree, even active objects in it.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (!child.IsActive()) continue;
        if (matches(child)) return &child;
        if (Object* found = FindActive(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

World::World() : scene(new Object), outside(new Object) {
    scene->isActive = scene->isInScene = true;
    scene->isContainer = outside->isContainer = true;
}

World::~World() = default;

void World::LoadScene(const std::string& name) {
    if (!sceneViews.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    // Only noted here, and a later call replaces it; `CarryOutSceneLoad` does the work.
    pendingSceneName = name;
}

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    roots.reserve(scene->children.size());
    for (const auto& root : scene->children) roots.push_back(root.get());
    // Stable, so roots with equal order stay in the order they were added.
    std::ranges::stable_sort(roots, {}, &Object::sortingOrder);
    return roots;
}

std::vector<Component*> World::ActiveComponents() const {
    std::vector<Component*> all;
    // A predicate that is never true makes the search visit all active objects.
    FindActive(*scene, [&](const Object& object) {
        for (const auto& component : object.Components()) all.push_back(component.get());
        return false;
    });
    return all;
}

Object* World::FindNamed(std::string_view name) const {
    return FindActive(*scene, [name](const Object& object) { return object.name == name; });
}

Object* World::FindTagged(std::string_view tag) const {
    return FindActive(*scene, [tag](const Object& object) { return object.tag == tag; });
}

Object& World::CreateDraft() {
    // A draft belongs to `outside` until it is moved, and is deleted by the next
    // `CarryOutDestruction` if it still lies there.
    Object& draft = *outside->children.emplace_back(new Object);
    draft.parent = outside.get();
    return draft;
}

void World::LayOut(Object& object) {
    // Children come first, so a component's `Layout` finds them already laid out.
    for (size_t i = 0; i < object.children.size(); ++i) {
        if (object.children[i]->IsActiveSelf()) LayOut(*object.children[i]);
    }
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.IsEnabled()) Guard(&component, [&] { component.Layout(); });
    }
}

void World::StartNewComponents() {
    // A first-frame hook may bring or activate more components, which start in this frame too.
    for (bool hasStartedAny = true; hasStartedAny;) {
        for (const Ref<Component>& component : std::exchange(newlyAwake, {})) {
            if (!component) continue;
            unstarted.push_back(component);
            const int order = component->UpdateOrder();
            // Walks back past higher orders and empty entries, so equals keep the order they woke
            // in: a new 0 in 0, 0, 5 lands before the 5.
            auto place = updateList.end();
            while (place != updateList.begin() && (!place[-1] || place[-1]->UpdateOrder() > order)) --place;
            updateList.insert(place, component);
        }
        hasStartedAny = false;
        for (const Ref<Component>& entry : unstarted) {
            Component* component = entry;
            // One that is not running yet stays in `unstarted` and is tried again on later calls.
            if (!component || !component->isRunning) continue;
            // Set before the call, so `Start` is not repeated even if it throws.
            component->hasStarted = hasStartedAny = true;
            Guard(component, [&] { component->Start(); });
        }
        std::erase_if(unstarted, [](const Ref<Component>& c) { return !c || c->hasStarted; });
    }
}

void World::ForEachRunning(const std::function<void(Component&)>& hook) {
    // Goes in tree order and, unlike `CallOnRunning`, includes components that have not started.
    // `isRunning` is read just before each hook, so one that an earlier hook switched off is
    // skipped.
    for (Component* component : ActiveComponents()) {
        if (component->isRunning) Guard(component, [&] { hook(*component); });
    }
}

void World::CallOnRunning(void (Component::*hook)()) {
    // Hooks must not lead to `StartNewComponents` or `CarryOutDestruction`, since both change this
    // list during the walk.
    for (const Ref<Component>& entry : updateList) {
        Component* component = entry;
        if (component && component->isRunning && component->hasStarted) Guard(component, [&] { (component->*hook)(); });
    }
}

void World::CarryOutDestruction() {
    // Destroying may doom more, so each list is taken whole and the loop runs until both stay
    // empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    // Routines go before their owners do, since their locals may point into them.
    Shared<Scheduler>().Sweep();
    if (outside->children.empty() && outside->components.empty()) return;
    // Moved into locals, so `outside` is already empty when the destructors run on return.
    const auto components = std::exchange(outside->components, {});
    const auto objects = std::exchange(outside->children, {});
    std::erase(updateList, nullptr);
}

void World::CarryOutSceneLoad() {
    if (!IsLoadingScene()) return;
    // Cleared first, so a `LoadScene` called during this load is kept for the next one.
    sceneName = std::exchange(pendingSceneName, {});
    DestroyRoots(false);

    Guard(nullptr, [this] {
        std::vector<Ref<Component>> affected;
        for (const Node& root : sceneViews.at(sceneName)()) {
            root.GetObject().MoveUnder(*scene);
            root.GetObject().RefreshFlags(affected);
        }
        // Refreshed only after all roots are in the tree, so a component that wakes can find
        // objects of any root.
        for (const Ref<Component>& component : affected) {
            if (component) component->Refresh();
        }
    });
    sceneLoaded(sceneName);
    // What the scene before held is gone for good.
    GiveBackFreedMemory();
}

void World::DestroyRoots(bool includingKept) {
    // `Roots` returns a copy, so the walk does not depend on the scene's own list.
    for (Object* root : Roots()) {
        if (includingKept || !root->isKeptAcrossScenes) root->Destroy();
    }
    CarryOutDestruction();
}

}  // namespace glintrove
