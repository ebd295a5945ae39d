/*
 * Moves a component through its life: woken once in the scene, enabled or disabled as its object
 * and its own switch change, then retired. SetEnabled and Retire change a flag and leave it to
 * Refresh to call the hooks that follow.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace glintrove {

Object& Component::GetObject() const {
    if (!object) throw std::logic_error(TypeName(typeid(*this)) + " is not on an object yet");
    return *object;
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (object) Refresh();
}

void Component::Remove() {
    Shared<World>().doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (isRetired) return;
    Retire();
    Expire();
    auto& siblings = object->components;
    const auto place = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership passes to the world's outside object rather than ending here, as one of this
    // component's own methods may be running.
    Shared<World>().outside->components.push_back(std::move(*place));
    siblings.erase(place);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Shared<Scheduler>().Start(*this, std::move(routine));
}

std::string Component::Describe() const {
    return Tracked::Describe() + (object ? " on " + object->Path() : "");
}

void Component::Refresh() {
    if (!object->IsInScene()) return;
    // The flag flips before the hook runs, so an Awake that calls SetEnabled cannot wake it twice.
    if (!isRetired && !std::exchange(isAwake, true)) {
        Shared<World>().newlyAwake.emplace_back(this);
        Guard(this, [this] { Awake(); });
    }
    const bool shouldRun = object->IsActive() && isEnabled && !isRetired;
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    Guard(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(isRetired, true)) return;
    // With isRetired set, this sends OnDisable to a running component, so that it comes before
    // OnDestroy.
    Refresh();
    StopAllRoutines();
    if (isAwake) Guard(this, [this] { OnDestroy(); });
}

}  // namespace glintrove
