/*
 * Builds the band above the photos and keeps its numbers up to date. View creates a versus panel
 * and a solo panel, both hidden, and SetUpVersus or SetUpSolo shows the one that the match needs.
 * ShowHuntCount writes to the parts of both panels without asking which is visible. Hearts and
 * marks are built once in their full number and later only switched on and off.
 */
#include "match/hud/match_hud.h"

#include "data/config/character_settings.h"
#include "data/player/user.h"
#include "data/tables/data_texts.h"
#include "match/hud/emoji_picker.h"
#include "match/hud/match_effects.h"
#include "match/hud/timer_dial.h"
#include "match/rules/photo_selection.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int MAX_HEARTS = 7;
// The row in View leaves HEART_PITCH - 80 = 4 units between hearts, so this pitch holds for
// pictures 80 units wide.
constexpr float HEART_PITCH = 84;
constexpr float CHARACTER_WIDTH = 190;
constexpr float MARK_PITCH = 48;
constexpr float TRAY_PADDING = 36;

}  // namespace

Node MatchHud::View(MatchHud& hud) {
    // Each Bind appends to its own vector, so one index finds the same heart in hearts, heartRed
    // and heartBroke.
    const auto heart = [&hud](int /*index*/) {
        return Picture("match/heart_empty")
            .Add(Popping(Picture("match/heart")).Bind(FIELD(hud.heartRed)),
                 SparkleBurst(12, Theme::ROSE).Bind(hud.heartBroke).Hidden())
            .Bind(FIELD(hud.hearts))
            .Hidden();
    };
    const auto mark = [&hud](int /*index*/) {
        return Icon("match/pip", MARK_PITCH)
            .Add(Popping(Icon("match/tick", MARK_PITCH + 4))
                     .Add(SparkleBurst(6, Theme::LEAF, 260))
                     .Bind(FIELD(hud.markTick))
                     .Hidden())
            .Bind(FIELD(hud.marks));
    };
    // Built in a statement of its own because C++ leaves the evaluation order of arguments open,
    // and players must hold the local player's panel at index 0.
    const Node ownPanel = PlayerPanel::For(0).At(-750, 0).Bind(hud.players);
    return Group(
               Group().At(558, 2).Size(460, 140).Bind(FIELD(hud.powerupBar)),
               Group(ownPanel, PlayerPanel::For(1).At(-350, 0).Bind(hud.players),
                     Flush(LEFT, Text({}, 36, Theme::LILAC)).At(206, 36).Size(204, 46).Bind(FIELD(hud.turnText)),
                     Icon("icons/magnifier", 50).At(130, -24),
                     Flush(LEFT, Text({}, 48, WHITE)).At(238, -24).Size(146, 60).Bind(FIELD(hud.huntCountText)),
                     Compose<EmojiPicker>().At(878, 0).Bind(hud.emojiPicker))
                   .Bind(FIELD(hud.versusPanel))
                   .Hidden(),
               Group(Picture("match/panel_blue")
                         .Pivot(LEFT)
                         .At(-940, 0)
                         .Height(146)
                         .Add(Group().Anchor(LEFT).At(8, 6).Size(150).Bind(FIELD(hud.stageCharacter)),
                              Row(HEART_PITCH - 80, Repeat(MAX_HEARTS, heart)).Anchor(LEFT).At(CHARACTER_WIDTH - 24, 6))
                         .Bind(FIELD(hud.heartsPanel)),
                     Picture("match/tray")
                         .Pivot(LEFT)
                         .At(108, 4)
                         .Height(96)
                         .Add(Row(0, Repeat(TOTAL_PIECES_PER_PHOTO, mark)))
                         .Bind(FIELD(hud.markTray)))
                   .Bind(FIELD(hud.soloPanel))
                   .Hidden(),
               Compose<TimerDial>().At(0, 8).Bind(hud.dial))
        .At(0, 431)
        .Size(CANVAS_WIDTH, 208);
}

std::string MatchHud::TurnText(int turn) {
    // Turn 3 looks up the text num_3 and puts it into the game_turn text.
    return DataTexts::Format("game_turn", DataTexts::GetTextForKey(fmt::format("num_{}", turn)));
}

void MatchHud::SetUpVersus(const User& self, const User& opponent) {
    versusPanel->SetActive(true);
    players[0]->Show(self, DataTexts::GetTextForKey("me"));
    players[1]->Show(opponent, opponent.name);
    ShowTurn(1);
    ShowHuntCount(TOTAL_PIECES_PER_PHOTO, TOTAL_PIECES_PER_PHOTO);
}

void MatchHud::SetUpSolo(const User& self, int heartCount, int pieces) {
    soloPanel->SetActive(true);
    dial->unit = DataTexts::GetTextForKey("time_second");
    self.character->displayIconTemplate.Instantiate(stageCharacter);
    ShowHearts(heartCount);
    ShowHuntCount(pieces, pieces);
}

PlayerPanel* MatchHud::PanelAt(int slot) const {
    // In solo the versus panel is inactive, so every slot gives null, as does a slot past the two
    // players.
    return versusPanel->IsActiveSelf() && slot >= 0 && slot < std::ssize(players) ? players[slot].Get() : nullptr;
}

void MatchHud::ShowTurn(int turn) {
    turnText->text = TurnText(turn);
}

void MatchHud::ShowHuntCount(int left, int total) {
    huntCountText->text = fmt::format("{}/{}", left, total);
    for (int i = 0; i < std::ssize(marks); ++i) {
        marks[i]->SetActive(i < total);
        // The ticks fill up from the far end: 1 left of 2 ticks mark 1 and leaves mark 0 open.
        // Marks past the total are ticked too, but their hidden parent keeps that out of sight.
        markTick[i]->SetActive(i >= left);
    }
    // Fits the tray to the marks in use, 2 * 48 + 36 = 132 units for two. The cap is the number of
    // marks that View builds.
    markTray->sizeDelta.x =
        MARK_PITCH * static_cast<float>(std::min<int>(total, TOTAL_PIECES_PER_PHOTO)) + TRAY_PADDING;
}

void MatchHud::ShowHearts(int left) {
    float width = CHARACTER_WIDTH;
    for (int i = 0; i < MAX_HEARTS; ++i) {
        // Switched on but never off here, so a lost heart keeps its empty outline. More than seven
        // hearts show as seven.
        if (i < left) hearts[i]->SetActive(true);
        heartRed[i]->SetActive(i < left);
        // Becoming active sets off the burst, so a heart lost earlier does not burst again at the
        // next call.
        heartBroke[i]->SetActive(i >= left);
        // Counts the hearts shown, not those left: three give 190 + 3 * 84 = 442 units, and losing
        // one keeps that width.
        if (hearts[i]->IsActiveSelf()) width += HEART_PITCH;
    }
    heartsPanel->sizeDelta.x = width;
}

Vec2 MatchHud::HeartsTagPosition() const {
    // Read from the panel's present bounds, so the place moves with the number of hearts shown.
    return heartsPanel->CanvasBounds().At(BOTTOM) - Vec2(0, 45);
}

}  // namespace glintrove
