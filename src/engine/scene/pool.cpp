/*
 * Reuses instances of a recipe instead of composing them anew. SpawnObject takes a spare or
 * composes one, places it, brings it under its parent and calls OnSpawned; Despawn calls
 * OnDespawned, switches it off and parks it under the pool. The Ticket on each instance ties it to
 * its pool and recipe, and its isInUse flag lets Despawn act once per spawn.
 */
#include "engine/scene/pool.h"

namespace glintrove {
namespace {

struct Pools {
    std::map<std::string, Ref<Pool>> byName;
};

void Broadcast(const Object& instance, void (Component::*hook)()) {
    for (Component* component : instance.ComponentsBelow()) {
        // The list holds plain pointers, and a hook may have destroyed a component that comes
        // later in it.
        if (component->IsAlive()) Guard(component, [&] { (component->*hook)(); });
    }
}

}  // namespace

/// What a pool remembers on each of its instances.
struct Pool::Ticket : Component {
    Ref<Pool> pool;
    std::shared_ptr<Recipe> recipe;
    Placement authored;
    // Tells one use of the instance from the next, for DespawnLater.
    int spawnCount = 0;
    bool isInUse = false;
};

Pool& Pool::Named(const std::string& name) {
    Ref<Pool>& pool = Shared<Pools>().byName[name];
    // Also true when the pool of that name has been destroyed; a new one then takes its place in
    // the map.
    if (!pool) {
        pool = &Object::Create(name + " pool").Add<Pool>();
        pool->GetObject().KeepAcrossScenes();
    }
    return *pool;
}

Object& Pool::SpawnObject(const std::shared_ptr<Recipe>& recipe, Object* parent, const std::optional<Pose>& pose) {
    if (!recipe) ThrowEmptyRef();
    // The first recipe of a name stays; a later one with the same name does not replace it for
    // FindRecipe.
    recipes.try_emplace(recipe->name, recipe);

    std::vector<Ref<Ticket>>& spares = idle[recipe];
    // Drops spares that were destroyed while they lay idle.
    std::erase(spares, nullptr);
    const bool isReused = !spares.empty();
    Ticket& ticket = isReused ? *spares.back() : *recipe->compose().Named(recipe->name).Hidden(false).With<Ticket>();
    Object& instance = ticket.GetObject();
    if (isReused) {
        spares.pop_back();
        // Restores the Placement only; other changes made during the last use, such as to name or
        // tag, remain.
        static_cast<Placement&>(instance) = ticket.authored;
    } else {
        ticket.pool = this;
        ticket.recipe = recipe;
        ticket.authored = instance;
    }
    ticket.isInUse = true;
    ++ticket.spawnCount;

    if (pose) {
        const Vec2 position = WorldToCanvas(pose->worldPosition);
        const Vec2 authoredPosition = instance.PositionIn(parent ? parent->LocalRect() : CANVAS);
        // Shifts the offset by the distance still missing: with offset 10, a pivot at 60 and a
        // target of 100, it becomes 50.
        instance.anchoredPosition += (parent ? parent->CanvasToLocal(position) : position) - authoredPosition;
        instance.localEulerAngles = pose->eulerAngles;
    }
    // A new instance wakes here, already in place. A reused one is still switched off, so its
    // OnEnable waits for SetActive, under the new parent.
    instance.SetParent(parent);
    if (isReused) instance.SetActive(true);
    Broadcast(instance, &Component::OnSpawned);
    return instance;
}

void Pool::Despawn(Object& instance) {
    const Ref<Ticket> ticket = instance.Get<Ticket>();
    // Cleared before the hooks run, so a second Despawn, even from OnDespawned, does nothing.
    if (!ticket || !std::exchange(ticket->isInUse, false)) return;

    Broadcast(instance, &Component::OnDespawned);
    // A hook may have destroyed the instance or its pool.
    if (!ticket || !ticket->pool) return;
    instance.SetActive(false);
    instance.SetParent(&ticket->pool->GetObject());
    ticket->pool->idle[ticket->recipe].push_back(ticket);
}

void Pool::DespawnAfter(Object& instance, float seconds) {
    // The routine belongs to the pool, so switching the instance off does not end it.
    if (IsInUse(instance)) StartRoutine(DespawnLater(instance.Get<Ticket>(), seconds));
}

Routine Pool::DespawnLater(Ref<Ticket> ticket, float seconds) {
    const int showing = ticket->spawnCount;
    co_await Seconds(seconds);
    // If the instance was despawned early and spawned again, the count went from 3 to 4, say, and
    // this timer leaves the new use alone.
    if (ticket && ticket->spawnCount == showing) Despawn(ticket->GetObject());
}

bool Pool::IsInUse(const Object& instance) {
    const Ticket* ticket = instance.Get<Ticket>();
    return ticket && ticket->isInUse;
}

const Recipe* Pool::FindRecipe(const std::string& name) const {
    const auto found = recipes.find(name);
    return found == recipes.end() ? nullptr : found->second.get();
}

}  // namespace glintrove
