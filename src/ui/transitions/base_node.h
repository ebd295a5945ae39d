#pragma once

#include "engine/scene/component.h"

namespace glintrove {

enum class NodeState { Unused, Waiting, Started, Finished };

/// One step of a transition graph: after its delay it presents its action, and when that is done it starts its
/// children. It plays again each time it is started. Hiding its object during the delay ends that branch.
class BaseNode : public Component {
public:
    Callback<BaseNode&> onFinishedCallBack;
    std::vector<Ref<BaseNode>> childNodeList;
    /// Game seconds. Without any it presents inside the call that starts it.
    float delay = 0;

    void StartNode() { StartRoutine(PlayNode()); }
    NodeState State() const { return state; }

    /// These three reach only a node's tween, never its delay.
    virtual void KillTransition(bool /*completeTheTween*/) {}
    virtual void PauseTransition() {}
    virtual void RestartTransition() {}

    /// How an inspector lists the node's kind.
    virtual std::string GetNodeTypeName() const { return GetNodeTypeNameFromName(TypeName(typeid(*this))); }
    virtual std::string GetNodeTypeCategory() const { return {}; }
    /// "PlayAudioNode" gives "Play Audio".
    static std::string GetNodeTypeNameFromName(std::string_view className);

protected:
    /// Ends in `OnFinished`, at once or later.
    virtual void OnPresent() = 0;
    void OnFinished();

private:
    Routine PlayNode();

    NodeState state = NodeState::Unused;
};

class BaseNodeWithTarget : public BaseNode {
public:
    Ref<Object> target;

    virtual void SetTarget(Object& object) { target = &object; }
};

}  // namespace glintrove
