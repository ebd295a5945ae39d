#pragma once

#include "app/tutorial/tutorial_manager.h"
#include "app/tutorial/tutorial_node.h"
#include "engine/input/pointer_handler.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Label;
class StandIn;

/// One page of an overlay. Its parts are optional.
struct TutorialLayout : Component {
    Ref<Label> messageText;
    /// The speech box.
    Ref<Object> dialog;
    /// The overlay's buttons, each over a button of the screens beneath.
    std::vector<Ref<StandIn>> standIns;
};

/// The base of a step's overlay. It takes every tap, and plays a script of nodes over its layouts in their order.
class LayerTutorial : public UILayer, public PointerHandler {
public:
    std::vector<Ref<TutorialLayout>> layouts;

    /// A subclass calls it first, and then queues its script.
    void OnSpawned() override;
    /// Runs the first node.
    void Begin(TutorStep step, const TutorialData& trigger);

    /// Moves on to the next node. The current one hears `Done` only if it is done or forced.
    void ProcessQueuedNode(bool forceDone);
    void OnPointerClick(const PointerEvent&) override;
    /// The back key neither closes it nor reaches the screens beneath.
    bool OnCloseTap() override { return false; }

    /// Gives the step up when the button that it waits for stays out of reach.
    void Update() override;
    /// Presses the button that the current layout points at, and moves on.
    void PressAndProceed();

    /// Null before the first and after the last.
    TutorialLayout* CurrentLayout() const;
    void HideAllLayouts();
    void ShowNextLayout();
    void HideCurrentLayout();
    void ShowMessages(const std::string& message);

protected:
    using Action = std::function<void()>;

    void AddSequence(const std::vector<TutorialNodePtr>& nodes);

    /// Runs `prepare`, shows the next layout and says the texts "tutoral_dialog_<script>_<first>" to "..._<last>".
    TutorialNodePtr Page(const std::string& script, int first, int last, Action prepare = {});
    /// Shows the next layout. No tap passes it: a button of the overlay has to move on.
    TutorialNodePtr AwaitTap();
    /// Completes the step.
    TutorialNodePtr Finish();

    /// False when there is none to press.
    bool PressCoveredButton();
    /// Tells the manager that the step is done, and closes. `leadOn` runs in between, and may trigger the next step.
    void Complete(const Action& leadOn = {});
    /// Closes without completing the step.
    void Abandon();

    TutorialData data;

private:
    TutorStep playedStep = TutorStep::NOT_START;
    std::vector<TutorialNodePtr> queuedNodes;
    TutorialNodePtr current;
    float strandedSeconds = 0;
    size_t currentIdx = 0;
    /// Counted from 1.
    size_t currentLayout = 0;
};

}  // namespace glintrove
