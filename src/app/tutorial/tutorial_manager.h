#pragma once

#include "app/tutorial/tutor_step.h"
#include "core/notification_center.h"
#include "core/singleton.h"

namespace glintrove {

class LayerTutorial;

/// What a trigger hands its step.
struct TutorialData {
    /// The stage map or the versus ranking that the step explains.
    Ref<Component> screen{};
    /// The character to unlock.
    std::string characterId{};
};

using TutorialEventNotificationCenter = NotificationCenter<TutorStep, TutorialEvent, const TutorialData&>;

/// Holds the tutorial's progress, shows a step's overlay when it is triggered, and reports each completed step to
/// the server. One overlay shows at a time; a trigger meanwhile is dropped.
class TutorialManager : public Singleton<TutorialManager> {
public:
    using Handler = TutorialEventNotificationCenter::NotificationHandler;

    /// Loads the signed-in player's progress, and listens for triggers unless the tutorial is over.
    void Activate();
    void Deactivate() { notificationCenter.RemoveListener({this, &TutorialManager::OnTutorialTriggered}); }

    void AddEventListener(TutorStep step, Handler handler) { notificationCenter.AddListener(step, std::move(handler)); }
    void RemoveEventListener(const Handler& handler) { notificationCenter.RemoveListener(handler); }
    /// Callers test `IsTutorStepCompleted` before they trigger.
    void NotifyEvent(TutorStep step, TutorialEvent event, const TutorialData& data = {});

    static bool IsTutorStepCompleted(TutorStep step);
    static bool IsTutorStepCompleted(int64_t mask, TutorStep step);
    /// Whether that step's overlay is up.
    bool IsPlaying(TutorStep step) const { return GetCurrentTutorialLayer() && currentStep == step; }
    LayerTutorial* GetCurrentTutorialLayer() const { return layerTutorial; }

    /// Marks the step in this run only: the server gets its bit with the step's `COMPLETE`.
    void SetStepComplete(TutorStep step);
    void SetTutorialComplete(bool isComplete);
    /// Marks exactly the steps before it.
    void SetCurrentStep(TutorStep step);
    /// Forgets the overlay of a step that cannot go on. The step comes again with its next trigger.
    void AbandonStep();

    /// A bit for each completed step.
    int64_t tutorialStep = 0;
    int64_t tutorialCompleted = 0;
    /// The step triggered last, also after it has completed.
    TutorStep currentStep = TutorStep::NOT_START;

private:
    void OnTutorialTriggered(const TutorStep& step, TutorialEvent event, const TutorialData& data);
    void OnTutorialCompleted(TutorStep step);
    void ReportProgress();

    TutorialEventNotificationCenter notificationCenter;
    Ref<LayerTutorial> layerTutorial;
};

}  // namespace glintrove
