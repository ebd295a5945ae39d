/*
 * Builds named sets of transition nodes and drives them by name. A set starts at its head node
 * alone, and the rest follow as their parents finish, whereas kill, pause and restart go to each
 * node directly. The calls by name all pick their sets through SetsNamed.
 */
#include "ui/transitions/transition_director.h"

#include "ui/transitions/instant_nodes.h"

namespace glintrove {

void NodeSet::StartAllTransition() const {
    if (!baseNodeList.empty()) Head().StartNode();
}

void NodeSet::KillAllTransition(bool completeTheTween) const {
    for (const auto& node : baseNodeList) node->KillTransition(completeTheTween);
}

void NodeSet::PauseAllTransition() const {
    for (const auto& node : baseNodeList) node->PauseTransition();
}

void NodeSet::RestartAllTransition() const {
    for (const auto& node : baseNodeList) node->RestartTransition();
}

NodeSet& TransitionDirector::AddSet(std::string name) {
    auto& set = GetObject().Add<NodeSet>();
    set.setName = std::move(name);
    // The head goes in before the set is handed out, because Head() and Then() dereference the
    // front and back of this list without a check.
    set.baseNodeList.emplace_back(&GetObject().Add<HeadNode>());
    nodeSetList.emplace_back(&set);
    return set;
}

void TransitionDirector::StartTransitionSetByName(std::string_view name) const {
    for (const auto& set : SetsNamed(name)) set->StartAllTransition();
}

void TransitionDirector::KillTransitionSetByName(std::string_view name, bool isCompleteTween) const {
    for (const auto& set : SetsNamed(name)) set->KillAllTransition(isCompleteTween);
}

void TransitionDirector::PauseTransitionSetByName(std::string_view name) const {
    for (const auto& set : SetsNamed(name)) set->PauseAllTransition();
}

void TransitionDirector::RestartTransitionSetByName(std::string_view name) const {
    for (const auto& set : SetsNamed(name)) set->RestartAllTransition();
}

std::vector<Ref<NodeSet>> TransitionDirector::SetsNamed(std::string_view name) const {
    // Filters a copy, so callers loop over a list of their own even if a callback adds a set
    // meanwhile. Empty references are dropped.
    auto sets = nodeSetList;
    std::erase_if(sets, [name](const Ref<NodeSet>& set) { return !set || set->setName != name; });
    return sets;
}

}  // namespace glintrove
