/*
 * Puts a message on a cover that is built once, starts hidden and is then only shown or hidden.
 */
#include "screens/widgets/message_controller.h"

#include "ui/kit/kit.h"

namespace glintrove {

Node MessageController::View(MessageController& controller) {
    const auto cover = Scrim().With<CanvasGroup>().Bind(controller.messageCanvasGroup);
    cover->SetShown(false);
    return cover.Add(Outlined().Set(&Label::wraps, true).Width(1400).Bind(FIELD(controller.messageText)));
}

void MessageController::ShowMessage(const std::string& message) {
    // Set before the cover appears, so the previous message doesn't show again.
    messageText->text = message;
    messageCanvasGroup->SetShown(true);
}

void MessageController::HideMessage() {
    messageCanvasGroup->SetShown(false);
}

}  // namespace glintrove
