/*
 * Builds the popup's objects and the "Popup" set that drives them. The steps run in the order they
 * are added: the plate grows, the sparks show, the projectiles leave after a pause, the plate
 * shrinks, and the end node destroys the popup. Play has to start the set, as the plate is built
 * at scale 0.
 */
#include "match/hud/match_effects.h"
#include "skills/popups/skill_popup_controller.h"
#include "ui/kit/kit.h"
#include "ui/transitions/instant_nodes.h"
#include "ui/transitions/transition_director.h"
#include "ui/transitions/transitions.h"

namespace glintrove {
namespace {

void AddScale(NodeSet& set, Object& target, float scale, float delay, Ease ease) {
    ScaleTransition& step = set.Then<ScaleTransition>(target);
    step.endScale = Vec3(scale);
    step.delay = delay;
    step.duration = 0.25F;
    step.animationCurve = [ease](float t) { return Evaluate(ease, t); };
}

}  // namespace

Node SkillPopupController::View(SkillPopupController& popup) {
    const Node plate = Picture()
                           .Bind(FIELD(popup.background))
                           .Size(560, 130)
                           .Scale(0)
                           .Add(Rocking(Icon({}, 150).Bind(FIELD(popup.skillIcon)).At(-200, 14), 8, 0.6F),
                                Outlined({}, 52).Bind(FIELD(popup.text)).Size(360, 80).At(66, 4));
    const Node root =
        Group(SparkleBurst(26, Theme::SUN, 900).Bind(FIELD(popup.popupParticle)).Hidden(), plate).At(560, 270);

    NodeSet& set = root.With<TransitionDirector>().Bind(popup.transitionDirector)->AddSet("Popup");
    AddScale(set, *plate, 1, 0, Ease::OutBack);
    set.Then<EventNode>().onNodeComplete.Add({&popup, &SkillPopupController::ShowParticle});
    EventNode& launch = set.Then<EventNode>();
    launch.delay = 0.8F;
    launch.onNodeComplete.Add({&popup, &SkillPopupController::ProjectToTargetAnimation});
    // Shrinking takes 0.1 s of delay and 0.25 s of motion, and only then does the end node destroy
    // the popup.
    AddScale(set, *plate, 0, 0.1F, Ease::InBack);
    set.Then<EndNode>().onSetComplete.Add({&popup, &SkillPopupController::Destroy});
    return root;
}

}  // namespace glintrove
