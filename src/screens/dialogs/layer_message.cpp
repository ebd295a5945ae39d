/*
 * Shows a coloured message and fades it out, closing the layer when the fade completes.
 */
#include "screens/dialogs/layer_message.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace glintrove {

void LayerMessage::SetContent(Color background, Color textColor, const std::string& text) {
    // A fade still running would override the new colour and close the layer.
    Tween::KillAllOf(bg);
    bg->color = background;
    message->color = textColor;
    message->text = text;
}

void LayerMessage::FadeOut(float seconds) {
    message->text.clear();
    bg->FadeTo(0, seconds).OnComplete({this, &LayerMessage::Close});
}

}  // namespace glintrove
