/*
 * Tracks whether a pooled node has been set up and lets others wait for it. A spawn sets the
 * status back and starts a new showing, `OnSetupUIDone` marks the node as done, and the waiting
 * routines look at the status once a frame.
 */
#include "ui/nodes/ui_node.h"

#include <algorithm>

#include "core/pool_helper.h"
#include "engine/scene/time.h"

namespace glintrove {
namespace {

constexpr double CHILD_SETUP_SECONDS = 10;

}  // namespace

void UINode::OnSpawned() {
    status = UINodeStatus::NotStarted;
    // Not reset between showings, so a number noted earlier no longer matches once the node is
    // reused.
    ++showing;
}

void UINode::Despawn() {
    PoolHelper::QuickDespawn(PoolType::UI, &GetObject());
}

// Has no deadline, unlike the wait for children.
Routine UINode::WaitForSetupUIDone() {
    while (status != UINodeStatus::SetupUIDone) co_await NextFrame();
}

void UINode::WaitForAllChildSetupUIDone(Callback<> callback, Callback<const std::string&> onError) {
    StartRoutine(WatchChildren(std::move(callback), std::move(onError)));
}

Routine UINode::WatchChildren(Callback<> callback, Callback<const std::string&> onError) {
    const double deadline = Time::Now() + CHILD_SETUP_SECONDS;
    // A child that has been destroyed counts as not done, so it holds the wait until the deadline.
    const auto isDone = [](const Ref<UINode>& child) { return child && child->status == UINodeStatus::SetupUIDone; };
    // With no children this is true at once and `callback` runs without a wait. The children are
    // tested before the clock, so a set that is ready just at the deadline still succeeds.
    while (!std::ranges::all_of(children, isDone)) {
        if (Time::Now() >= deadline) co_return onError("The operation has timed out.");
        co_await NextFrame();
    }
    callback();
}

void DespawnChildren(const Object& container) {
    for (const Ref<Object>& child : container.Children()) PoolHelper::QuickDespawn(PoolType::UI, child);
}

}  // namespace glintrove
