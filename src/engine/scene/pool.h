#pragma once

#include <map>
#include <optional>

#include "engine/scene/template.h"

namespace glintrove {

/// Keeps instances of templates for reuse. Idle ones lie under the pool's own object and outlive scenes;
/// one in use belongs to its parent, and is simply forgotten when that is destroyed.
class Pool final : public Component {
public:
    struct Pose {
        Vec2 worldPosition;
        Vec3 eulerAngles;
    };

    /// The pool of that name, made on first use.
    static Pool& Named(const std::string& name);

    /// An idle or a new instance, with the placement that its template authored unless `pose` is given.
    /// It is activated, and then all its components hear `OnSpawned`.
    template <class T>
    T& Spawn(const Template<T>& source, Object* parent = nullptr, const std::optional<Pose>& pose = {}) {
        return Template<T>::RootOf(SpawnObject(source.GetRecipe(), parent, pose));
    }

    /// All its components hear `OnDespawned`; then it is deactivated and can be reused.
    /// Does nothing for an instance that is not in use.
    void Despawn(Object& instance);
    /// Does nothing when the instance has been despawned meanwhile, even if it is in use again.
    void DespawnAfter(Object& instance, float seconds);

    static bool IsInUse(const Object& instance);

    /// The recipe that was first spawned under that name; null when there is none.
    const Recipe* FindRecipe(const std::string& name) const;

private:
    struct Ticket;

    Object& SpawnObject(const std::shared_ptr<Recipe>& recipe, Object* parent, const std::optional<Pose>& pose);
    Routine DespawnLater(Ref<Ticket> ticket, float seconds);

    std::map<std::string, std::shared_ptr<Recipe>> recipes;
    std::map<std::shared_ptr<Recipe>, std::vector<Ref<Ticket>>> idle;
};

}  // namespace glintrove
