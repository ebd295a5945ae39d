/*
 * Lays out the question with two answers. The corner button cancels just as the cancel button
 * does, through the same handler.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_confirm_message.h"

namespace glintrove {

Node LayerConfirmMessage::View(LayerConfirmMessage& layer) {
    return Dialog(Title().Bind(FIELD(layer.titleText)),
                  Column(48, DialogText().Bind(FIELD(layer.contentText)),
                         Answers(layer, CancelButton("cancel"), AgreeButton(Outlined().Bind(FIELD(layer.buttonText))))),
                  {DismissButton(layer)});
}

}  // namespace glintrove
