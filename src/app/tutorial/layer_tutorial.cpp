/*
 * Plays a tutorial step as a queue of nodes over a list of layouts. Begin starts the first node,
 * and taps or a step's handlers move on through ProcessQueuedNode. Nodes show layouts and texts,
 * and the last one or a handler calls Complete. Update watches for a step whose button has
 * vanished and abandons it, so the player is not stuck behind the overlay.
 */
#include "app/tutorial/layer_tutorial.h"

#include "app/menu/left_tabs_toggle.h"
#include "app/tutorial/spotlight.h"
#include "data/tables/data_texts.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"

namespace glintrove {
namespace {

constexpr float MOST_STRANDED_SECONDS = 3;

std::shared_ptr<TutorialEventNode> ActionNode(std::function<void()> action) {
    auto node = std::make_shared<TutorialEventNode>();
    node->onExecute = std::move(action);
    return node;
}

TutorialNodePtr Both(TutorialNodePtr first, TutorialNodePtr second) {
    return std::make_shared<TutorialNodeGroup>(std::vector{std::move(first), std::move(second)});
}

}  // namespace

// Clears all that an earlier showing left behind. Steps must call it before AddSequence, as it
// empties the queue.
void LayerTutorial::OnSpawned() {
    UILayer::OnSpawned();
    HideAllLayouts();
    for (const Ref<TutorialLayout>& layout : layouts) {
        if (layout->messageText) layout->messageText->text.clear();
    }
    if (auto* sidePanel = Shared<World>().Find<LeftTabsToggle>()) sidePanel->Collapse();
    strandedSeconds = 0;
    queuedNodes.clear();
    current = nullptr;
    // currentIdx is the next node, counted from 0; currentLayout counts from 1, with 0 for none
    // shown yet.
    currentIdx = currentLayout = 0;
}

void LayerTutorial::Begin(TutorStep step, const TutorialData& trigger) {
    playedStep = step;
    data = trigger;
    ProcessQueuedNode(false);
}

void LayerTutorial::AddSequence(const std::vector<TutorialNodePtr>& nodes) {
    queuedNodes.insert(queuedNodes.end(), nodes.begin(), nodes.end());
}

void LayerTutorial::ProcessQueuedNode(bool forceDone) {
    // Emptied before Done runs, so a call back into this method cannot end the same node twice.
    // Callers must force or check an unfinished node, since it would otherwise be replaced without
    // its Done.
    if (current && (forceDone || current->IsDone())) std::exchange(current, nullptr)->Done();
    if (currentIdx >= queuedNodes.size()) return;
    // The local copy keeps the node alive if Execute moves on to another one.
    const TutorialNodePtr next = current = queuedNodes[currentIdx++];
    next->Execute();
}

void LayerTutorial::OnPointerClick(const PointerEvent&) {
    if (const TutorialNodePtr node = current) node->IsDone() ? ProcessQueuedNode(false) : node->Execute();
}

void LayerTutorial::Update() {
    const TutorialLayout* layout = CurrentLayout();
    const bool awaitsTap = layout && layout->IsActive() && !layout->standIns.empty();
    const bool isStranded = awaitsTap && std::ranges::none_of(layout->standIns, [](const Ref<StandIn>& standIn) {
                                return standIn->Covered();
                            });
    // Only an unbroken time counts: 2.9 seconds without a button and one frame with it start again
    // from 0.
    strandedSeconds = isStranded ? strandedSeconds + Time::Delta() : 0;
    if (strandedSeconds > MOST_STRANDED_SECONDS) Abandon();
}

bool LayerTutorial::PressCoveredButton() {
    const Button* button = CurrentLayout()->standIns.front()->Covered();
    if (button) button->onClick();
    return button != nullptr;
}

void LayerTutorial::PressAndProceed() {
    if (PressCoveredButton()) ProcessQueuedNode(true);
}

TutorialLayout* LayerTutorial::CurrentLayout() const {
    // With four layouts, 4 gives layouts[3], while 0 and 5 give null.
    return currentLayout >= 1 && currentLayout <= layouts.size() ? layouts[currentLayout - 1].Get() : nullptr;
}

void LayerTutorial::HideAllLayouts() {
    for (const Ref<TutorialLayout>& layout : layouts) layout->SetActive(false);
}

void LayerTutorial::ShowNextLayout() {
    HideCurrentLayout();
    ++currentLayout;
    if (auto* layout = CurrentLayout()) layout->SetActive(true);
}

void LayerTutorial::HideCurrentLayout() {
    if (auto* layout = CurrentLayout()) layout->SetActive(false);
}

void LayerTutorial::ShowMessages(const std::string& message) {
    if (auto* layout = CurrentLayout(); layout && layout->messageText) layout->messageText->text = message;
}

TutorialNodePtr LayerTutorial::Page(const std::string& script, int first, int last, Action prepare) {
    std::vector<std::string> texts;
    for (int number = first; number <= last; ++number) {
        // Page("gacha", 1, 2) reads "tutoral_dialog_gacha_1" and "tutoral_dialog_gacha_2", already
        // when the sequence is built.
        texts.push_back(DataTexts::GetTextForKey(fmt::format("tutoral_dialog_{}_{}", script, number)));
    }
    const auto show = [this, prepare = std::move(prepare)] {
        if (prepare) prepare();
        ShowNextLayout();
    };
    // The layout comes first, so that ShowMessages writes into the new one and not into its
    // predecessor.
    return Both(ActionNode(show), std::make_shared<TutorialDialog>(*this, std::move(texts)));
}

TutorialNodePtr LayerTutorial::AwaitTap() {
    const auto wait = ActionNode({});
    // Never done, so a tap beside the button cannot skip it; only ProcessQueuedNode(true) gets
    // past.
    wait->isDone = [] { return false; };
    return Both(ActionNode([this] { ShowNextLayout(); }), wait);
}

TutorialNodePtr LayerTutorial::Finish() {
    return ActionNode([this] { Complete(); });
}

void LayerTutorial::Complete(const Action& leadOn) {
    TutorialManager::GetInstance()->NotifyEvent(playedStep, TutorialEvent::COMPLETE);
    // Runs while this layer is still open, so what it opens is there before the layer goes.
    if (leadOn) leadOn();
    Close();
}

void LayerTutorial::Abandon() {
    // No COMPLETE is sent, so this call alone does not mark the step as done.
    TutorialManager::GetInstance()->AbandonStep();
    Close();
}

}  // namespace glintrove
