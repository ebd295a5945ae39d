#pragma once

#include "engine/animation/tween.h"
#include "ui/transitions/base_node.h"

namespace glintrove {

/// A node that runs a tween on its target and finishes when that completes. Kill, pause and restart reach the tween of
/// its latest presentation.
class BaseTransition : public BaseNodeWithTarget {
public:
    /// Seconds for one cycle.
    float duration = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Smooth at both ends unless replaced.
    std::function<float(float)> animationCurve = [](float t) { return t * t * (3 - 2 * t); };
    /// Without it the completed tween stays, and can be restarted.
    bool isAutoKill = true;
    /// The tween's own delay. The target holds its start value meanwhile.
    float transitionStartDelay = 0;

    void KillTransition(bool completeTheTween) override { myTween.Kill(completeTheTween); }
    void PauseTransition() override { myTween.Pause(); }
    void RestartTransition() override { myTween.Restart(); }
    std::string GetNodeTypeCategory() const override { return "Transitions"; }

protected:
    /// Gives a tween this node's settings and makes it the current one.
    Tween Run(const Tween& tween);

private:
    Tween myTween;
};

}  // namespace glintrove
