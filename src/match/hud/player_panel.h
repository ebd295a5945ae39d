#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;
class User;

/// One versus player in the HUD: character, name, score and crown.
class PlayerPanel final : public Component {
public:
    /// Slot 0, the local player's, is blue.
    static NodeOf<PlayerPanel> For(int slot);

    /// Holds the character's icon.
    Ref<Object> playerIcon;

    void Show(const User& user, const std::string& shownName);
    void ShowScore(int32_t score);
    void ShowCrown(bool isLeading);
    void ShowEmoji(int index);
    /// After a wrong tap.
    void Flinch();
    /// On the canvas, just below the panel.
    Vec2 TagPosition() const;

private:
    Ref<Label> playerName, playerScore;
    Ref<Object> crown, emojiBubble;
    Ref<Image> emoji;
    RoutineHandle emojiTimer;
};

}  // namespace glintrove
