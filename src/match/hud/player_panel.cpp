/*
 * Builds one player's panel and keeps it current. The composing lambda in `For` binds the nodes to
 * the fields, and the other methods dereference those fields unchecked, so the panel must be
 * composed first. The crown and the emoji bubble start hidden, and after that only their own
 * methods switch them on.
 */
#include "match/hud/player_panel.h"

#include "core/routines/component_routines.h"
#include "data/config/character_settings.h"
#include "data/player/user.h"
#include "engine/text/rich_text.h"
#include "match/hud/emoji_picker.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr double EMOJI_SECONDS = 2;

}  // namespace

NodeOf<PlayerPanel> PlayerPanel::For(int slot) {
    return Compose<PlayerPanel>([slot](PlayerPanel& panel) {
        return Picture(slot == 0 ? "match/panel_blue" : "match/panel_rose")
            .Size(380, 146)
            .Add(Group().At(-108, 6).Size(150).Bind(FIELD(panel.playerIcon)),
                 Popping(Icon("icons/crown", 62)).At(-150, 70).Rotate(22).Bind(FIELD(panel.crown)).Hidden(),
                 NameLabel(Text({}, 32, WHITE)).At(72, 44).Size(200, 40).Bind(FIELD(panel.playerName)),
                 Outlined({}, 68).At(72, -12).Size(210, 80).Bind(FIELD(panel.playerScore)),
                 Popping(Disc(Theme::CREAM, 104))
                     .Add(Picture().Size(80).Bind(FIELD(panel.emoji)))
                     .At(-108, -104)
                     .Bind(FIELD(panel.emojiBubble))
                     .Hidden());
    });
}

void PlayerPanel::Show(const User& user, const std::string& shownName) {
    playerName->text = Literal(shownName);
    user.character->displayIconTemplate.Instantiate(playerIcon);
}

void PlayerPanel::ShowScore(int32_t score) {
    const std::string text = std::to_string(score);
    // `exchange` stores the new text and returns the old, so a repeated score neither rewrites the
    // label nor punches it again.
    if (std::exchange(playerScore->text, text) == text) return;
    Tween::KillAllOf(&playerScore->GetObject(), true);
    playerScore->GetObject().PunchScale(Vec3(0.3F), 0.3F);
}

void PlayerPanel::ShowCrown(bool isLeading) {
    crown->SetActive(isLeading);
}

void PlayerPanel::ShowEmoji(int index) {
    emoji->sprite = Sprite::Named(EmojiPicker::SpriteOf(index));
    emojiBubble->SetActive(false);
    emojiBubble->SetActive(true);
    // Without this, an earlier emoji's timer would hide the new one early: shown at 0 s and 1.5 s,
    // the bubble would close at 2 s instead of 3.5 s.
    emojiTimer.Stop();
    emojiTimer = RunAfter(this, EMOJI_SECONDS, [this] { emojiBubble->SetActive(false); });
}

void PlayerPanel::Flinch() {
    // Two quick wrong taps must not shake the panel at the same time.
    Tween::KillAllOf(&GetObject(), true);
    GetObject().ShakePosition({14, 4}, 0.35F, {.vibrato = 30});
}

Vec2 PlayerPanel::TagPosition() const {
    // The panel is 146 high, so at scale 1 this point lies 118 - 73 = 45 below its lower edge.
    return GetObject().CanvasPosition() + Vec2(0, -118);
}

}  // namespace glintrove
