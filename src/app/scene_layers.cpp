/*
 * Makes and finds the root object of each scene layer. A root is recognised by its sorting order
 * and name together, both of which SceneLayerView sets, so the two functions have to agree on
 * them.
 */
#include "app/scene_layers.h"

#include "engine/scene/world.h"

namespace glintrove {
namespace {

const char* NameOf(SceneLayer layer) {
    switch (layer) {
        case SceneLayer::Screens: return "Screens";
        case SceneLayer::Matching: return "Matching";
        case SceneLayer::Tutorial: return "Tutorial";
        case SceneLayer::Blockers: return "Blockers";
        case SceneLayer::Title: return "Title";
        // Leaves the switch for the shared return below, which also gives a value outside the
        // enumeration a name.
        case SceneLayer::Prompts: break;
    }
    return "Prompts";
}

}  // namespace

Node SceneLayerView(SceneLayer layer) {
    return Group().Named(NameOf(layer)).Fill().SortingOrder(static_cast<int>(layer));
}

Object& SceneLayerRoot(SceneLayer layer) {
    for (Object* root : Shared<World>().Roots()) {
        if (root->sortingOrder == static_cast<int>(layer) && root->name == NameOf(layer)) return *root;
    }
    return Instantiate(SceneLayerView(layer));
}

}  // namespace glintrove
