#pragma once

#include "engine/scene/world.h"

namespace glintrove {

/// Makes the empty object that a manager is created on.
Object& CreateSingletonObject(const std::type_info& type);

/// The base of a manager of which there is one: `class Shop : public Singleton<Shop>`. It is found in the scene or
/// created on first use, and outlives scene loads. A subclass's `Awake` and `OnDestroy` call the base's first.
template <class T>
class Singleton : public Component {
public:
    /// Null only when there is none and an object of this type has been destroyed, as at shutdown.
    static T* GetInstance() {
        State& state = Shared<State>();
        if (state.instance) return state.instance;

        const std::vector<T*> found = Shared<World>().FindAll<T>();
        if (!found.empty()) {
            state.instance = found.front();
        } else if (!state.applicationIsQuitting) {
            state.instance = &CreateSingletonObject(typeid(T)).template Add<T>();
        }
        if (state.instance && found.size() < 2) state.instance->GetObject().KeepAcrossScenes();
        return state.instance;
    }

    /// The instance if it has been asked for before and is still there; never creates one.
    static T* Existing() { return Shared<State>().instance; }

    void Awake() override {
        if (IsDuplicate()) GetObject().Destroy();
    }
    void OnDestroy() override { Shared<State>().applicationIsQuitting = true; }

protected:
    /// Whether another object is the instance, so that this one goes at the end of the frame.
    bool IsDuplicate() const { return Existing() && Existing() != this; }

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace glintrove
