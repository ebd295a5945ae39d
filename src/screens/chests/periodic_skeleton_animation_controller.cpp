/*
 * Runs a routine that switches the skeleton to the next looping animation after each wait,
 * returning to the first after the last.
 */
#include "screens/chests/periodic_skeleton_animation_controller.h"

#include "engine/animation/skeleton_graphic.h"

namespace glintrove {

void PeriodicSkeletonAnimationController::Start() {
    if (!skeletonGraphic) skeletonGraphic = GetObject().GetInChildren<SkeletonGraphic>();
    StartRoutine(LoopSkeletonAnimations());
}

Routine PeriodicSkeletonAnimationController::LoopSkeletonAnimations() {
    // Checking the index also stops an empty list before the modulo below could divide by zero.
    while (skeletonGraphic && currentIndex < loopAnimations.size() && !loopAnimations[currentIndex].empty()) {
        skeletonGraphic->SetAnimation(0, loopAnimations[currentIndex], true);
        currentIndex = (currentIndex + 1) % loopAnimations.size();
        co_await Seconds(timePeroid);
    }
}

}  // namespace glintrove
