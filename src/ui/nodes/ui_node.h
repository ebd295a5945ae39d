#pragma once

#include "ui/nodes/table_view_cell.h"

namespace glintrove {

class TransitionDirector;

/// The base of every pooled UI element: screens, list cells, banners and slots. One *showing* lasts from `OnSpawned` to
/// `Despawn`.
class UINode : public TableViewCell {
public:
    enum class UINodeStatus { NotStarted, SetupUIDone };

    Ref<TransitionDirector> transitionDirector;
    /// The nodes that `WaitForAllChildSetupUIDone` waits for.
    std::vector<Ref<UINode>> children;

    std::string ReuseIdentifier() const override { return {}; }
    void OnSpawned() override;
    /// Counts the showings, so that a late answer can tell whether it is still meant for this one.
    int Showing() const { return showing; }
    /// Gives the node back to the UI pool at once.
    virtual void Despawn();

    /// A node calls it when its content is set up.
    virtual void OnSetupUIDone() { status = UINodeStatus::SetupUIDone; }
    Routine WaitForSetupUIDone();
    /// Calls `onError` instead of `callback` when a child takes more than ten seconds.
    void WaitForAllChildSetupUIDone(Callback<> callback, Callback<const std::string&> onError = {});

private:
    Routine WatchChildren(Callback<> callback, Callback<const std::string&> onError);

    UINodeStatus status = UINodeStatus::NotStarted;
    int showing = 0;
};

/// Gives every pooled child of `container` back to the UI pool.
void DespawnChildren(const Object& container);

}  // namespace glintrove
