#pragma once

#include "match/hud/player_panel.h"

namespace glintrove {

class EmojiPicker;
class TimerDial;

/// The band above the photos. In versus: both players, the turn and the pieces left. In solo: hearts and a pip a piece.
class MatchHud final : public Component {
public:
    static Node View(MatchHud& hud);
    static std::string TurnText(int turn);

    /// By screen slot.
    std::vector<Ref<PlayerPanel>> players;
    /// An empty place of 460 by 140 for the power-up buttons. In solo only its right third is free.
    Ref<Object> powerupBar;
    Ref<TimerDial> dial;
    Ref<EmojiPicker> emojiPicker;

    void SetUpVersus(const User& self, const User& opponent);
    void SetUpSolo(const User& self, int hearts, int pieces);
    /// Null for a slot without a panel.
    PlayerPanel* PanelAt(int slot) const;

    void ShowTurn(int turn);
    void ShowHuntCount(int left, int total);
    void ShowHearts(int left);
    Vec2 HeartsTagPosition() const;

private:
    Ref<Object> versusPanel, soloPanel, heartsPanel, stageCharacter, markTray;
    Ref<Label> turnText, huntCountText;
    std::vector<Ref<Object>> hearts, heartRed, heartBroke, marks, markTick;
};

}  // namespace glintrove
