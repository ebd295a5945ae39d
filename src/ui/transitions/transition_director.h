#pragma once

#include "ui/transitions/base_node.h"

namespace glintrove {

/// A named graph of nodes, which starts at the first. A view authors it step by step:
///
///     auto& set = director.AddSet("Popup");
///     auto& grow = set.Then<ScaleTransition>(icon);
///     grow.endScale = Vec3(1);
///     set.Then<EndNode>().onSetComplete.Add({&popup, &Popup::Despawn});
class NodeSet : public Component {
public:
    std::string setName;
    std::vector<Ref<BaseNode>> baseNodeList;

    /// Adds a node that starts when `parent` finishes.
    template <class Kind, class... Target>
    Kind& After(BaseNode& parent, Target&... target) {
        Kind& node = GetObject().Add<Kind>();
        (node.SetTarget(target), ...);
        parent.childNodeList.emplace_back(&node);
        baseNodeList.emplace_back(&node);
        return node;
    }

    /// Adds a node that starts when the last one added finishes.
    template <class Kind, class... Target>
    Kind& Then(Target&... target) {
        return After<Kind>(*baseNodeList.back(), target...);
    }

    BaseNode& Head() const { return *baseNodeList.front(); }

    void StartAllTransition() const;
    void KillAllTransition(bool completeTheTween) const;
    void PauseAllTransition() const;
    void RestartAllTransition() const;
};

/// Plays an object's node sets by name. Several sets may share a name, and an unknown name does nothing.
class TransitionDirector : public Component {
public:
    std::vector<Ref<NodeSet>> nodeSetList;

    /// A new set on this object, holding just its `HeadNode`.
    NodeSet& AddSet(std::string name);

    void StartTransitionSetByName(std::string_view name) const;
    void KillTransitionSetByName(std::string_view name, bool isCompleteTween) const;
    void PauseTransitionSetByName(std::string_view name) const;
    void RestartTransitionSetByName(std::string_view name) const;

private:
    std::vector<Ref<NodeSet>> SetsNamed(std::string_view name) const;
};

}  // namespace glintrove
