#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace glintrove {

class Painter;

/// Behaviour or look attached to an object. It is *running* while it is enabled and its object is active.
/// An exception ends the hook that threw it, and is logged.
class Component : public Tracked {
public:
    /// Not yet in the constructor, nor in the view that composes this component's object.
    Object& GetObject() const;

    /// Short-hands for the object's.
    void SetActive(bool active) const { GetObject().SetActive(active); }
    bool IsActive() const { return object && object->IsActive(); }
    template <class T>
    T* Get() const {
        return GetObject().Get<T>();
    }

    bool IsEnabled() const { return isEnabled; }
    /// Routines go on while it is disabled.
    void SetEnabled(bool enabled);
    bool IsRunning() const { return isRunning; }

    /// Takes this component alone off its object: at the end of the frame, or at once.
    void Remove();
    void RemoveNow();

    /// Runs the first step before it returns. Does nothing while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    std::string Describe() const override;

    /// Once, as soon as it is in the scene, active or not, with its authored fields set. Parents wake first.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// When a pool hands out or takes back its object or an ancestor.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    /// The window gained or lost the keyboard. It is no pause: two windows side by side both play on.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    /// The lower updates first; equals update in the order they woke.
    virtual int UpdateOrder() const { return 0; }

    /// Sizes its object or places its children: every frame, after theirs.
    virtual void Layout() {}
    /// Changes how its object and all below it are drawn.
    virtual void PrepareDraw(Painter& /*painter*/) {}
    /// Draws in its object's own space, under the children.
    virtual void Draw(Painter& /*painter*/) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;
    friend struct RoutineTask;

    void Refresh();
    void Retire();

    Object* object = nullptr;
    int routineEpoch = 0;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool isRetired = false;
};

}  // namespace glintrove
