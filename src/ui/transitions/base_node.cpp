/*
 * Runs one step of a graph: waits out the delay, presents, then reports the end and starts the
 * children.
 */
#include "ui/transitions/base_node.h"

#include <cctype>

namespace glintrove {

std::string BaseNode::GetNodeTypeNameFromName(std::string_view className) {
    constexpr std::string_view SUFFIX = "Node";
    if (className.ends_with(SUFFIX)) className.remove_suffix(SUFFIX.size());
    std::string name;
    for (const char c : className) {
        // Each capital after the first character gets a space, so "PlayUINode" gives "Play U I".
        if (!name.empty() && std::isupper(static_cast<unsigned char>(c))) name += ' ';
        name += c;
    }
    return name;
}

void BaseNode::OnFinished() {
    state = NodeState::Finished;
    // The callback runs before any child starts.
    onFinishedCallBack(*this);
    for (const Ref<BaseNode>& child : childNodeList) {
        if (child) child->StartNode();
    }
}

Routine BaseNode::PlayNode() {
    if (delay > 0) {
        state = NodeState::Waiting;
        co_await Seconds(delay);
    }
    state = NodeState::Started;
    OnPresent();
}

}  // namespace glintrove
