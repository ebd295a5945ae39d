#pragma once

#include "screens/dialogs/layer_prompt.h"

namespace glintrove {

class Animator;
class CanvasGroup;

/// A prompt that slides in, and slides out again before it goes back to the pool.
class LayerAnimatedPrompt : public LayerPrompt {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animator;

    void OnSpawned() override;

protected:
    /// The root of the view, in place of `Dialog`. It has a close button.
    Node AnimatedDialog(NodeOf<Label> title, Node content);
    void OnClose() override;
};

}  // namespace glintrove
