/*
 * Builds a black image and an empty paragraph on a blocker, and makes this layer ignore the back
 * button.
 */
#include "screens/dialogs/layer_message.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node LayerMessage::View(LayerMessage& layer) {
    layer.ignoreBackButton = true;
    return Blocker().Add(Solid(BLACK).Bind(FIELD(layer.bg)), Paragraph({}, 1400).Bind(FIELD(layer.message)));
}

}  // namespace glintrove
