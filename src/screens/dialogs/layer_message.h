#pragma once

#include "engine/scene/node.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Image;
class Label;

/// A plain cover over the whole screen, with a line of text.
class LayerMessage : public UILayer {
public:
    Ref<Image> bg;
    Ref<Label> message;

    static Node View(LayerMessage& layer);

    void SetContent(Color background, Color textColor, const std::string& text);
    /// Clears the text, fades the cover away and closes.
    void FadeOut(float seconds);
};

}  // namespace glintrove
