#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/shared.h"

namespace glintrove {

/// Owns every object, loads scenes and calls the components' hooks. Reached as `Shared<World>()`.
class World {
public:
    /// Composes a scene's root objects. All are in the scene before the first wakes.
    using SceneView = std::function<std::vector<Node>()>;

    World();
    ~World();

    void AddScene(const std::string& name, SceneView view) { sceneViews[name] = std::move(view); }

    /// At the end of the frame, destroys every root that is not kept across scenes and composes that scene.
    void LoadScene(const std::string& name);
    bool IsLoadingScene() const { return !pendingSceneName.empty(); }
    const std::string& SceneName() const { return sceneName; }

    /// Raised with the scene's name once its objects are awake, before their first frame.
    Event<const std::string&> sceneLoaded;

    /// The root objects, in the order they are drawn.
    std::vector<Object*> Roots() const;

    /// The components that are a `T` on active objects, also those still waking.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (Component* component : ActiveComponents()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* Find() const {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The first active object of that name or tag.
    Object* FindNamed(std::string_view name) const;
    Object* FindTagged(std::string_view tag) const;

    /// An object outside the scene, for a view to compose. It is dropped at the end of the frame unless given a parent.
    Object& CreateDraft();

    /// Settles sizes and places now, for code that cannot wait for the frame's own layout pass.
    static void LayOut(Object& object);

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    std::vector<Component*> ActiveComponents() const;

    void StartNewComponents();
    void ForEachRunning(const std::function<void(Component&)>& hook);
    void CallOnRunning(void (Component::*hook)());
    void CarryOutDestruction();
    void CarryOutSceneLoad();
    void DestroyRoots(bool includingKept);

    /// The parent of the root objects.
    std::unique_ptr<Object> scene;
    /// Holds drafts and what has been destroyed, until the end of the frame.
    std::unique_ptr<Object> outside;

    std::vector<Ref<Component>> newlyAwake, unstarted, updateList;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    std::map<std::string, SceneView> sceneViews;
    std::string sceneName, pendingSceneName;
};

}  // namespace glintrove
