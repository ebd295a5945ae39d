/*
 * Stacks an emblem, the question and the inherited choices inside the animated dialog, which also
 * supplies the close button.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_buy_stamina.h"

namespace glintrove {

Node LayerBuyStamina::View(LayerBuyStamina& layer) {
    return layer.AnimatedDialog(Title("stamina_refill_title"),
                                Column(36, Emblem("icons/stamina"), DialogText("stamina_refill_question"),
                                       layer.Choices(Outlined("stamina_refill_buy"))));
}

}  // namespace glintrove
