/*
 * Builds the request and the refusal as two columns in one dialog; ShowRefusal later leaves one of
 * them active.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_prompt_grant_permission.h"

namespace glintrove {

Node LayerPromptGrantPermission::View(LayerPromptGrantPermission& layer) {
    // A function rather than a node, because each column needs a confirm button of its own; both
    // lead to OnConfirmTap.
    const auto confirm = [&layer] {
        return PrimaryButton("confirm").Named("confirmButton").OnTap(layer, &LayerPromptGrantPermission::OnConfirmTap);
    };
    const auto tryAgain = TextButton(Tone::Blue, "icons/gear", "permission_try_again")
                              .Named("tryAgainButton")
                              .OnTap(layer, &LayerPromptGrantPermission::OnTryAgainTap);
    return Dialog(Title("permission_title"),
                  Column(36, Emblem("icons/folder"),
                         Column(48, DialogText("permission_request"), confirm()).Bind(FIELD(layer.firstPrompt)),
                         Column(48, DialogText("permission_refused"), Row(Theme::GAP, tryAgain, confirm()))
                             .Bind(FIELD(layer.secondPrompt))));
}

}  // namespace glintrove
