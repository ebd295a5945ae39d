#pragma once

#include "engine/scene/node.h"

namespace glintrove {

/// The HUD's smiley button, which unfolds a row of faces to send to the opponent.
class EmojiPicker final : public Component {
public:
    static Node View(EmojiPicker& picker);

    static bool IsEmoji(int index);
    static std::string SpriteOf(int index);

    Event<int> picked;

private:
    void SwitchEmojiPanel() { emojiPanel->SetActive(!emojiPanel->IsActiveSelf()); }

    Ref<Object> emojiPanel;
};

}  // namespace glintrove
