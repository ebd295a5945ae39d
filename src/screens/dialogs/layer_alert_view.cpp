/*
 * Lays out the alert as a title over a text and one confirming button. Nothing in this layout is
 * wired to `OnCancelTap`; the labels are bound for `Alert` to fill.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_alert.h"

namespace glintrove {

Node LayerAlert::View(LayerAlert& layer) {
    return Dialog(Title().Bind(FIELD(layer.titleText)), Column(48, DialogText().Bind(FIELD(layer.contentText)),
                                                               AgreeButton(Outlined().Bind(FIELD(layer.buttonText)))
                                                                   .Named("confirmButton")
                                                                   .OnTap(layer, &LayerAlert::OnConfirmTap)));
}

}  // namespace glintrove
