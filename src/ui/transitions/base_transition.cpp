/*
 * Applies a node's delay, easing, loops and kill setting to a tween, whose completion then
 * finishes the node.
 */
#include "ui/transitions/base_transition.h"

namespace glintrove {

Tween BaseTransition::Run(const Tween& tween) {
    myTween = tween.Delay(transitionStartDelay)
                  .Eased(animationCurve)
                  .Loops(loops, loopType)
                  .AutoKill(isAutoKill)
                  .OnComplete({this, &BaseTransition::OnFinished});
    return myTween;
}

}  // namespace glintrove
