/*
 * Adds a slide and a fade to a prompt's life cycle. Spawning triggers the entrance, and closing
 * triggers the exit and puts off the base class's close until that has played. Input is off during
 * the exit.
 */
#include "screens/dialogs/layer_animated_prompt.h"

#include "core/routines/component_routines.h"
#include "engine/animation/animator.h"
#include "engine/widgets/canvas_group.h"
#include "screens/dialogs/dialog_parts.h"

namespace glintrove {
namespace {

constexpr const char* HIDE_STATE = "HideBuyStamina";
constexpr float SHOW_SECONDS = 0.3F;
constexpr float HIDE_SECONDS = 0.2F;
constexpr float SLIDE = 120;

}  // namespace

void LayerAnimatedPrompt::OnSpawned() {
    LayerPrompt::OnSpawned();
    // The last close turned this off, and a pooled layer comes back as it was left.
    canvasGroup->interactable = true;
    animator->SetTrigger("show");
}

Node LayerAnimatedPrompt::AnimatedDialog(NodeOf<Label> title, Node content) {
    const Node panel = TitledPanel(title, content).Add(DismissButton(*this));
    // The fade takes half as long as the slide, so the panel is opaque while it settles.
    const auto show = AnimationClip()
                          .Alpha({}, {{0, 0}, {SHOW_SECONDS / 2, 1}})
                          .Y(panel, {{0, -SLIDE}, {SHOW_SECONDS, 0, Ease::OutBack}});
    const auto hide =
        AnimationClip().Alpha({}, {{0, 1}, {HIDE_SECONDS, 0}}).Y(panel, {{0, 0}, {HIDE_SECONDS, -SLIDE, Ease::InQuad}});
    return Scrim()
        .Add(panel)
        .With<CanvasGroup>()
        .Bind(canvasGroup)
        .With<Animator>(AnimatorStates{{.name = "Show", .clip = show, .trigger = "show"},
                                       {.name = HIDE_STATE, .clip = hide, .trigger = "hide"}})
        .Bind(animator);
}

void LayerAnimatedPrompt::OnClose() {
    canvasGroup->interactable = false;
    // Closing may come before the entrance has begun, and a pending "show" would compete with the
    // exit.
    animator->ResetTrigger("show");
    animator->SetTrigger("hide");
    // The state is checked first, since the animator may still be in "Show", whose own finished
    // time would otherwise count as hidden.
    const auto isHidden = [this] { return animator->IsInState(HIDE_STATE) && animator->NormalizedTime() >= 1; };
    DoWhen(this, isHidden, [this] { LayerPrompt::OnClose(); });
}

}  // namespace glintrove
