#pragma once

#include "engine/scene/template.h"
#include "ui/nodes/ui_node.h"

namespace glintrove {

/// A placeholder that takes a node from the UI pool and puts it in its own place, just below itself in the drawing
/// order.
class UISpawner : public Component {
public:
    Template<UINode> nodeTemplate;
    /// A layout document for every node it spawns; may be empty.
    std::string uimContent;
    bool spawnOnStart = false;

    void Start() override;

    /// With a `reference`, the node takes that object's parent and place in the drawing order instead.
    UINode& SpawnNode(Object* reference = nullptr);
    void StartSpawnNodeAndActivate() { SpawnNode().SetActive(true); }

    /// `SpawnNode` for a caller that knows the template's class. Throws when it is another.
    template <class T>
    T& Spawn() {
        return dynamic_cast<T&>(SpawnNode());
    }
};

/// For views: `Spawner<LayerAlert>().Bind(FIELD(menu.spawnerLayerAlert))`.
template <class T, auto VIEW = &T::View>
NodeOf<UISpawner> Spawner() {
    return Make<UISpawner>().Set(&UISpawner::nodeTemplate, TemplateOf<T, VIEW>());
}

}  // namespace glintrove
