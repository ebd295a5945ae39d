/*
 * Implements the nodes of a tutorial script, which taps execute again until `IsDone` holds. A
 * group passes the calls on to its members, and a dialog steps through its messages on the
 * overlay's current layout.
 */
#include "app/tutorial/tutorial_node.h"

#include "app/tutorial/layer_tutorial.h"

namespace glintrove {

void TutorialEventNode::Execute() {
    if (onExecute) onExecute();
    // Counted after the action, so a node without a predicate is not yet done while its last
    // action runs.
    ++executeCount;
}

void TutorialEventNode::Done() {
    if (onDone) onDone();
}

void TutorialNodeGroup::Execute() {
    for (const TutorialNodePtr& node : list) {
        if (!node->IsDone()) node->Execute();
    }
}

void TutorialNodeGroup::Done() {
    for (const TutorialNodePtr& node : list) node->Done();
}

bool TutorialNodeGroup::IsDone() const {
    return std::ranges::all_of(list, &TutorialNode::IsDone);
}

void TutorialDialog::Execute() {
    constexpr float POP_IN_SECONDS = 0.4F;
    // `idx` stays 0 during the pop-in, so the flag is what keeps a tap from starting it again. The
    // other test keeps `idx` inside `messages`.
    if (IsDone() || dialogAnimating) return;

    const TutorialLayout* layout = layerTutorial.CurrentLayout();
    if (idx > 0 || !layout || !layout->dialog) return ShowNextMessage();
    dialogAnimating = true;
    layout->dialog->localScale = Vec3(0);
    layout->dialog->ScaleTo(1, POP_IN_SECONDS).Eased(Ease::OutBack).OnComplete({&lifetime, [this] {
                                                                                    ShowNextMessage();
                                                                                }});
}

void TutorialDialog::ShowNextMessage() {
    dialogAnimating = false;
    layerTutorial.ShowMessages(messages[idx++]);
}

void TutorialDialog::Done() {
    layerTutorial.HideCurrentLayout();
}

}  // namespace glintrove
